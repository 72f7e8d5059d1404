/*
 * Works out rectangles from anchors, pivot and size, and keeps the object's local position in step
 * with them. Sizes are computed on demand by RectOf, which climbs through the parents as far as it
 * needs. Positions are stored: SetAnchoredPosition writes the local position and remembers it in
 * m_placedAt, and AnchoredPosition compares the two to see whether something else has moved the
 * object.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/loop/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Alignment.h"

namespace Engine {
namespace {

struct StretchPreset {
    std::string_view name;
    Vec2 min, max;
};

const StretchPreset STRETCH_PRESETS[] = {
    {"stretch", {0, 0}, {1, 1}},       {"stretch-x", {0, 0.5f}, {1, 0.5f}}, {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},   {"stretch-bottom", {0, 0}, {1, 0}},  {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

/// The object's canvas, when that covers the screen.
const Canvas* ScreenCanvas(const SceneObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Mode() == CanvasMode::Overlay && canvas->IsRoot() ? canvas : nullptr;
}

Rect ParentRect(const SceneObject& object) {
    return object.Parent() ? RectTransform::RectOf(*object.Parent()) : Rect{};
}

// Puts the pivot at the origin: pivot (0.5, 0) and size 300 by 80 give x from -150 to 150 and y
// from 0 to 80.
Rect Around(Vec2 pivot, Vec2 size) {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Field("anchor", &RectTransform::ReadAnchor)
        .Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("position", &RectTransform::m_position)
        .Field("size", &RectTransform::m_sizeDelta)
        .Field("margin", &RectTransform::ReadMargin);
}

void RectTransform::ReadAnchor(const std::string& preset) {
    const auto* stretch = std::ranges::find(STRETCH_PRESETS, preset, &StretchPreset::name);
    if (stretch != std::end(STRETCH_PRESETS)) {
        m_anchorMin = stretch->min;
        m_anchorMax = stretch->max;
    } else {
        // Any other name is read as an alignment. Both anchors then share one point, and the size
        // no longer follows the parent's.
        Alignment point{};
        ReadField(preset, point, {});
        m_anchorMin = m_anchorMax = FractionOf(point);
    }
}

// Uses the anchors and the pivot as they are now, so these have to be set before. Left 10 and
// right 30 with a centred pivot give a size delta of -40 and a position of 10 - 20 = -10. An axis
// whose anchors coincide has nothing to stretch between and keeps its size and position.
void RectTransform::ReadMargin(Vec4 leftBottomRightTop) {
    for (int axis = 0; axis < 2; ++axis) {
        if (m_anchorMin[axis] == m_anchorMax[axis]) continue;
        m_sizeDelta[axis] = -leftBottomRightTop[axis] - leftBottomRightTop[axis + 2];
        m_position[axis] = leftBottomRightTop[axis] + m_sizeDelta[axis] * m_pivot[axis];
    }
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) return *own;
    auto& added = object.AddComponent<RectTransform>();
    // A new component has no size of its own. Stretching gives the object the size that RectOf
    // reported for it without one.
    added.Stretch();
    return added;
}

Rect RectTransform::RectOf(const SceneObject& object) {
    // The whole screen in canvas units, with the origin in its middle: 1080 by 1920 pixels at a
    // scale of 2 are 540 by 960.
    if (const Canvas* canvas = ScreenCanvas(object)) return Around(Vec2(0.5f), Screen::Size() / canvas->ScaleFactor());
    const auto* own = object.GetComponent<RectTransform>();
    if (!own) return ParentRect(object);
    const Vec2 span = own->m_anchorMax - own->m_anchorMin;
    // Anchors at 0.25 and 0.75 in a parent 400 wide span 200, and a size delta of 20 makes that
    // 220. Coinciding anchors take nothing from the parent, so the climb is spared.
    return Around(own->m_pivot, own->m_sizeDelta + (span == Vec2(0) ? span : span * ParentRect(object).Size()));
}

Vec2 RectTransform::SizeDelta() const {
    return ScreenCanvas(Object()) ? Size() : m_sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // RectOf solved for the size delta, so the result holds for the parent's present size; later
    // the rectangle stretches with it again.
    m_sizeDelta = size - (m_anchorMax - m_anchorMin) * ParentRect(Object()).Size();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, since it may be measured from the old anchor point. The
    // offset is what stays the same, so the object itself may move.
    const Vec2 position = AnchoredPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    m_pivot = pivot;
    SetAnchoredPosition(position);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect(Object());
    // With stretched anchors the pivot picks the point between them: in a parent that runs from
    // -200 to 200, anchors 0 and 1 with a pivot of 0.25 give -100.
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = Object().LocalPosition();
    // Until the first placement a local position counts as an addition to the stored one. After
    // that, an untouched object keeps its stored offset even when the parent has been resized,
    // while a moved one is measured from its anchor again.
    if (!m_placedAt) return m_position + local;
    return local == *m_placedAt ? m_position : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_position = position;
    // A screen canvas stays at the origin whatever position is asked for. The value is kept
    // exactly as it is written, because AnchoredPosition tests it for equality.
    m_placedAt = ScreenCanvas(Object()) ? Vec2(0) : AnchorPoint() + position;
    Object().SetLocalPosition({*m_placedAt, Object().LocalPosition().z});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    m_sizeDelta = max - min;
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void RectTransform::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::OnCreated() {
    Place();
}

}  // namespace Engine
