#pragma once

#include <array>
#include <optional>

#include "engine/Engine.h"

namespace Engine {

enum class CanvasMode { Overlay, World };

constexpr auto EnumNames(CanvasMode) {
    return std::array{"overlay", "world"};
}

/// Sets the size that an overlay canvas is designed for. Without one it is 540 by 960.
class CanvasScaler final : public Component {
public:
    static constexpr Vec2 DEFAULT_RESOLUTION{540, 960};

    static void Describe(Fields<CanvasScaler>& fields);
    Vec2 ReferenceResolution() const { return m_referenceResolution; }

private:
    Vec2 m_referenceResolution = DEFAULT_RESOLUTION;
};

/// Draws the graphics under it, parents first, and lets them take the pointer.
///
/// An outermost overlay canvas covers the screen, scaled so that its reference resolution just fits: it is never
/// smaller than that in either direction. World positions under it are canvas units from the screen's centre. A world
/// canvas is a rectangle in the scene, seen by the main camera. A canvas inside another is an ordinary rectangle (which
/// can be fitted to the safe area) and may have a sorting of its own.
class Canvas final : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The outermost canvas that the object is on; null when it is on none.
    static Canvas* RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Object()) == this; }
    CanvasMode Mode() const { return m_mode; }
    void SetMode(CanvasMode mode) { m_mode = mode; }

    /// Those of the outermost canvas. The scale factor is in pixels for each unit.
    Vec2 ReferenceResolution() const;
    float ScaleFactor() const;
    /// Of this canvas's rectangle, in units.
    Vec2 Size() const;

    /// Higher layers, then higher orders, are in front. An inner canvas uses them only when it overrides sorting.
    int SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }

    /// From world positions on this canvas to screen pixels, before the division by w. None without a camera.
    std::optional<Mat4> WorldToScreen() const;
    /// The screen pixels that an object's rectangle spans; none when it is on no canvas that can be seen.
    static std::optional<Rect> ScreenRectOf(const SceneObject& object);

    /// Brings sizes and positions up to date now, and not only before the frame is drawn.
    static void ForceLayout();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    CanvasMode m_mode = CanvasMode::Overlay;
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

}  // namespace Engine
