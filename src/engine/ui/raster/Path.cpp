/*
 * Turns SVG path data into contours and reduces quadratics and arcs to cubics, so that whoever
 * reads a path meets straight lines and cubics alone. The parser eats its view from the front, one
 * command with its numbers at a time, and appends through the same methods that other code uses to
 * build a path by hand. Each segment starts at the pen, which follows from the last contour, so a
 * move has to come before the rest.
 */
#include "engine/ui/raster/Path.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/scene/assets/Assets.h"

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

class PathParser {
public:
    explicit PathParser(std::string_view data) : m_rest(data) {}

    Path Parse() {
        char command = 0;
        while (SkipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(m_rest.front()))) {
                command = m_rest.front();
                m_rest.remove_prefix(1);
            }
            // Numbers without a letter repeat the last command, except that they draw lines after
            // a move: "M0 0 10 0" is a move and then a line. After Z the command is 0, so a bare
            // number fails.
            command = Run(command);
        }
        return std::move(m_path);
    }

private:
    /// Returns the command that further numbers would belong to.
    char Run(char command) {
        const bool relative = command >= 'a';
        const char kind = relative ? static_cast<char>(command - 'a' + 'A') : command;
        // The other commands append to the last contour or close it, which needs one to exist.
        if (m_path.contours.empty() && kind != 'M') Fail();
        const Vec2 pen = m_path.Pen();
        // Set once before the numbers are read, so that all points of a relative curve count from
        // the pen at its start.
        m_origin = relative ? pen : Vec2(0);
        switch (kind) {
            case 'M': m_path.MoveTo(Point()); return relative ? 'l' : 'L';
            case 'Z': m_path.contours.back().closed = true; return 0;
            case 'L': m_path.LineTo(Point()); break;
            case 'H': m_path.LineTo({m_origin.x + Number(), pen.y}); break;
            case 'V': m_path.LineTo({pen.x, m_origin.y + Number()}); break;
            case 'Q': {
                const Vec2 control = Point();
                m_path.QuadraticTo(control, Point());
                break;
            }
            case 'C': {
                // Read one after the other as declarations, because the order in which call
                // arguments are evaluated is not fixed.
                const Vec2 first = Point(), second = Point();
                m_path.CubicTo(first, second, Point());
                break;
            }
            case 'A': {
                // The radii, the rotation and the two flags. The rotation is read but has no
                // effect, as a circle looks the same however it is turned.
                const float arc[] = {Number(), Number(), Number(), Number(), Number()};
                if (arc[0] != arc[1]) Fail();
                m_path.ArcTo(Point(), arc[0], {.longWay = arc[3] != 0, .positive = arc[4] != 0});
                break;
            }
            default: Fail();
        }
        return command;
    }

    bool SkipSeparators() {
        // If nothing but separators is left, the search gives npos, and the minimum turns that
        // into the whole rest.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,\n"), m_rest.size()));
        return !m_rest.empty();
    }

    float Number() {
        SkipSeparators();
        float number = 0;
        // This stops at the first character that cannot continue the number, so "10-5" reads as 10
        // and then -5 without a separator.
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
        if (error != std::errc{}) Fail();
        m_rest.remove_prefix(static_cast<size_t>(end - m_rest.data()));
        return number;
    }

    // Braces guarantee that x is read before y, which parentheses would not.
    Vec2 Point() { return m_origin + Vec2{Number(), Number()}; }

    [[noreturn]] void Fail() const { throw AssetError("bad path data before \"" + std::string(m_rest) + "\""); }

    std::string_view m_rest;
    Vec2 m_origin{0};
    Path m_path;
};

// A quarter turn from the x axis towards the y axis: (1, 0) becomes (0, 1).
Vec2 Turned(Vec2 vector) {
    return {-vector.y, vector.x};
}

}  // namespace

Path Path::Parse(std::string_view data) {
    return PathParser(data).Parse();
}

Vec2 Path::Pen() const {
    if (contours.empty()) return Vec2(0);
    const Contour& last = contours.back();
    return last.closed || last.segments.empty() ? last.start : last.segments.back().end;
}

void Path::QuadraticTo(Vec2 control, Vec2 end) {
    // The same curve as a cubic: from (0, 0) by (3, 3) to (6, 0), the controls become (2, 2) and
    // (4, 2).
    CubicTo(Lerp(Pen(), control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
}

void Path::ArcTo(Vec2 end, float radius, ArcWay way) {
    const auto [longWay, positive] = way;
    const Vec2 start = Pen(), chord = end - start;
    const float half = glm::length(chord) / 2;
    if (half == 0 || radius <= 0) return LineTo(end);
    // A radius too short to span the chord grows to a half circle, which also keeps the root and
    // the arcsine below in range.
    radius = glm::max(radius, half);

    // The centre lies on the chord's perpendicular, and the two flags choose the side. From (1, 0)
    // to (0, 1) with radius 1, short and positive, it comes out at (0, 0) with a sweep of 90
    // degrees.
    const float rise = std::sqrt(glm::max(radius * radius - half * half, 0.0f)) * (longWay == positive ? -1 : 1);
    const Vec2 centre = (start + end) / 2.0f + Normalized(Turned(chord)) * rise;
    const float shortSweep = 2 * std::asin(half / radius);
    const float sweep = (longWay ? 2 * PI - shortSweep : shortSweep) * (positive ? 1 : -1);

    constexpr int PIECES = 4;
    // A piece stays below 90 degrees, where a cubic follows a circle closely. For a negative sweep
    // the handle is negative too, which turns the tangents round.
    const float step = sweep / PIECES, handle = 4.0f / 3 * std::tan(step / 4);
    Vec2 from = start - centre;
    for (int piece = 0; piece < PIECES; ++piece) {
        const Vec2 to = from * std::cos(step) + Turned(from) * std::sin(step);
        CubicTo(centre + from + Turned(from) * handle, centre + to - Turned(to) * handle, centre + to);
        from = to;
    }
}

void Path::AddRoundedRect(const Rect& rect, float radius) {
    // Corners may meet but not overlap: a rectangle of 10 by 4 with radius 3 gets 2.
    radius = glm::min(radius, glm::min(rect.width, rect.height) / 2);
    const Vec2 min = rect.Min(), max = rect.Max();
    // The direction of travel, as long as the radius. It turns with each corner, so the last arc
    // ends where the contour began.
    Vec2 along(radius, 0);
    MoveTo(min + along);
    for (const Vec2 corner : {Vec2(max.x, min.y), max, Vec2(min.x, max.y), min}) {
        LineTo(corner - along);
        along = Turned(along);
        ArcTo(corner + along, radius, {.longWay = false, .positive = true});
    }
    contours.back().closed = true;
}

}  // namespace Engine
