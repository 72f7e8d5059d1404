#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// Which part of an image shows while it fills: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

constexpr auto EnumNames(FillMethod) {
    return std::array{"horizontal", "vertical", "radial"};
}

/// From the graphic's colour at the top, or in the middle, to the end colour at the bottom, or in the corners.
enum class Gradient { None, Vertical, Radial };

constexpr auto EnumNames(Gradient) {
    return std::array{"none", "vertical", "radial"};
}

/// A sprite tinted by the colour or, without one, a plain, rounded or gradient panel.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    /// On unless it is switched off: the sprite is fitted into the rectangle, not stretched.
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }
    void SetCornerRadius(float radius) { m_radius = radius; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color color) { m_endColor = color; }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    void PaintSprite(Painter& painter, const Rect& rect) const;
    void LimitToFill(Painter& painter, const Rect& rect) const;

    std::shared_ptr<const Sprite> m_sprite;
    bool m_preserveAspect = true;
    float m_radius = 0;
    float m_softness = 0;
    Gradient m_gradient = Gradient::None;
    Color m_endColor;
    float m_gradientStart = 0;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1;
    bool m_fillReversed = false;
};

}  // namespace Engine
