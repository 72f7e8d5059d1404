#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutController.h"

namespace Engine {

struct TextLayout;

/// UTF-8 text in the game's font, centred and wrapped unless it is told otherwise. It takes no presses by default.
/// Rich text knows <b>, <i>, <u> and <color=...>.
class Text final : public Graphic, public ILayoutController {
public:
    Text();
    ~Text() override;
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool richText) { m_richText = richText; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }

    float FontSize() const { return m_size; }
    void SetFontSize(float size) { m_size = size; }
    /// With best fit the text shrinks until it fits the rectangle, from the maximum size (the font size unless it is
    /// set).
    void SetBestFit(bool bestFit) { m_bestFit = bestFit; }
    float MaxFontSize() const { return m_maxSize.value_or(m_size); }
    void SetMaxFontSize(float size) { m_maxSize = size; }

    /// What the text measures in its present rectangle: the size that it is shown at, and the room that it takes.
    float ShownFontSize() const;
    Vec2 PreferredSize() const;
    int LineCount() const;

    void Paint(Painter& painter, const Rect& rect) const override;
    void FitToContent() override;

private:
    struct Cache;

    const TextLayout& Layout() const;

    std::string m_text;
    float m_size = 32;
    float m_minSize = 12;
    std::optional<float> m_maxSize;
    float m_lineSpacing = 1;
    Alignment m_alignment = Alignment::Center;
    Fit m_fit = Fit::None;
    bool m_wrap = true;
    bool m_bestFit = false;
    bool m_richText = true;
    float m_outline = 0;
    Color m_outlineColor{0, 0, 0, 1};
    float m_shadow = 0;
    mutable std::unique_ptr<Cache> m_cache;
};

}  // namespace Engine
