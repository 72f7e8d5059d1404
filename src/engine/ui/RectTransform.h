#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace Engine {

/// The rectangle of a UI object, in canvas units with y up, anchored to its parent's. The object's local position is
/// the pivot, and moving the object moves the rectangle. An object without this component covers its parent's
/// rectangle.
///
///     "RectTransform": {"anchor": "top", "position": [0, -60], "size": [300, 80]}
///     "RectTransform": {"anchor": "stretch", "margin": 20}
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's own; one that has none is given one that covers its parent.
    static RectTransform& Of(SceneObject& object);
    /// The rectangle of any object, in its own space.
    static Rect RectOf(const SceneObject& object);

    Rect LocalRect() const { return RectOf(Object()); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);

    /// Where the anchor is, in the parent's space.
    Vec2 AnchorPoint() const;
    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the one between its anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 sizeDelta) { m_sizeDelta = sizeDelta; }

    /// From the lower left anchor to that corner, and likewise for the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void Stretch();

    /// Moves the object to where its anchors put it now. Layout does this every frame.
    void Place() { SetAnchoredPosition(AnchoredPosition()); }

private:
    void OnCreated() override;
    void ReadAnchor(const std::string& preset);
    void ReadMargin(Vec4 leftBottomRightTop);

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_position{0};
    Vec2 m_sizeDelta{0};
    std::optional<Vec2> m_placedAt;  // to notice when somebody else has moved the object
};

}  // namespace Engine
