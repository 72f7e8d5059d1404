#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class DrawList;
class Texture;

/// Turns the shapes of one graphic, given in its own space, into triangles of a draw list.
class Painter {
public:
    struct Settings {
        Mat4 localToList{1};
        float pixelsPerUnit = 1;  ///< as the graphic is scaled right now
        float resolution = 1;
        float alpha = 1;
        bool greyed = false;
        bool onScreen = true;
    };

    Painter(DrawList& list, const Settings& settings) : m_list(list), m_settings(settings) {}

    /// The pixels for each unit that textures should be made with. It holds still while an animation scales the
    /// graphic.
    float Resolution() const { return m_settings.resolution; }

    /// Cuts off whatever is drawn afterwards outside a rectangle, or outside a sector (degrees clockwise from the top).
    void LimitTo(const Rect& rect);
    void LimitToSector(Vec2 centre, float start, float sweep);

    void DrawTexture(const std::shared_ptr<const Texture>& texture, const Rect& rect, Color tint);
    /// The edge fades out over one pixel, or over `softness` units.
    void DrawPanel(const Rect& rect, float radius, float softness, Color top, Color bottom);
    /// `inner` reaches from the middle to `start` of the way to the corners.
    void DrawRadialGradient(const Rect& rect, float start, Color inner, Color outer);

    /// The nearest point that lies on a corner of a pixel, if the graphic is shown upright and at its resolution.
    Vec2 SnapToPixel(Vec2 point) const;

private:
    struct Point {
        Vec2 position;
        Color color;
        Vec2 uv{0};
    };
    using Polygon = std::vector<Point>;  // convex

    struct HalfPlane {
        Vec2 point;
        Vec2 inward;
    };
    using Region = std::vector<HalfPlane>;

    static Polygon Cut(const Polygon& polygon, const HalfPlane& plane);
    void DrawBand(const Polygon& inner, const Polygon& outer);
    void Draw(const Polygon& polygon, const std::shared_ptr<const Texture>& texture = nullptr);
    Color Shade(Color color) const;

    DrawList& m_list;
    Settings m_settings;
    std::vector<Region> m_regions{Region{}};  // what lies in any of them is drawn
};

}  // namespace Engine
