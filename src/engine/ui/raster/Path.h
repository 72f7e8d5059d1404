#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// Contours of straight lines and cubic curves.
struct Path {
    struct Segment {
        Vec2 control1, control2, end;
        bool straight;
    };

    struct Contour {
        Vec2 start;
        std::vector<Segment> segments;
        bool closed = false;
    };

    /// SVG path data with the commands M, L, H, V, C, Q, A and Z, in either case; arcs are circular. Throws AssetError.
    static Path Parse(std::string_view data);

    void MoveTo(Vec2 point) { contours.push_back({point}); }
    void LineTo(Vec2 end) { contours.back().segments.push_back({end, end, end, true}); }
    void CubicTo(Vec2 first, Vec2 second, Vec2 end) { contours.back().segments.push_back({first, second, end, false}); }
    void QuadraticTo(Vec2 control, Vec2 end);
    struct ArcWay {
        /// Round the long way rather than the short.
        bool longWay = false;
        /// In the direction from the x axis to the y axis rather than against it.
        bool positive = false;
    };
    void ArcTo(Vec2 end, float radius, ArcWay way);
    void AddRoundedRect(const Rect& rect, float radius);
    /// Where the next segment starts.
    Vec2 Pen() const;

    std::vector<Contour> contours;
};

}  // namespace Engine
