#include "engine/render/internal/EdgeSmoother.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

namespace Engine {
namespace {

// One triangle that covers the viewport.
constexpr const char* VERTEX = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
})";

// Brightness stands for colour. What is see-through counts as brighter than anything solid, so that the outline of a
// figure on a clear background is found too; colours have their alpha multiplied in. Reads stay within the picture:
// a texel beyond its border has no defined value.
const std::string COMMON = R"(
uniform sampler2D picture;
uniform vec2 texel;

const vec3 WEIGHTS = vec3(0.299, 0.587, 0.114);
const float LEAST_CONTRAST = 0.05;
const float RELATIVE_CONTRAST = 0.125;

float Brightness(vec4 colour) { return dot(colour.rgb, WEIGHTS) + 2.0 * (1.0 - colour.a); }
float At(ivec2 pixel, int x, int y) {
    ivec2 last = textureSize(picture, 0) - 1;
    return Brightness(texelFetch(picture, clamp(pixel + ivec2(x, y), ivec2(0), last), 0));
}
)";

// A pixel is on an edge where its neighbours differ enough.
const std::string FINDER = COMMON + R"(
out vec4 result;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float m = At(pixel, 0, 0), n = At(pixel, 0, 1), s = At(pixel, 0, -1), e = At(pixel, 1, 0), w = At(pixel, -1, 0);
    float darkest = min(m, min(min(n, s), min(e, w)));
    float brightest = max(m, max(max(n, s), max(e, w)));
    if (brightest - darkest < max(LEAST_CONTRAST, brightest * RELATIVE_CONTRAST)) discard;
    result = vec4(0.0);
})";

// The edge runs along the rows or the columns, whichever changes less, and the search follows it both ways, on the
// line between this pixel and the neighbour across it, until the brightness there leaves the edge's. The nearer end
// tells how much of the neighbour to take: much near the step, nothing half-way between two steps. A lone pixel that
// stands out of all around it is softened as well.
const std::string SEARCH =
    fmt::format("const int SEARCH_STEPS = {};\nconst float STRIDES[SEARCH_STEPS] = float[]({:.1f});\n",
                EdgeSmoother::SEARCH_STRIDES.size(), fmt::join(EdgeSmoother::SEARCH_STRIDES, ", "));
const std::string BLENDER = COMMON + SEARCH + R"(
out vec4 result;

const float LONE_PIXEL_SOFTENING = 0.5;

float Between(vec2 where) { return Brightness(texture(picture, where)); }

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float m = At(pixel, 0, 0), n = At(pixel, 0, 1), s = At(pixel, 0, -1), e = At(pixel, 1, 0), w = At(pixel, -1, 0);
    float range = max(m, max(max(n, s), max(e, w))) - min(m, min(min(n, s), min(e, w)));
    float ne = At(pixel, 1, 1), nw = At(pixel, -1, 1), se = At(pixel, 1, -1), sw = At(pixel, -1, -1);
    float acrossRows = abs(nw + sw - 2.0 * w) + 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e);
    float acrossColumns = abs(nw + ne - 2.0 * n) + 2.0 * abs(w + e - 2.0 * m) + abs(sw + se - 2.0 * s);
    bool alongRows = acrossRows >= acrossColumns;

    vec2 across = alongRows ? vec2(0.0, texel.y) : vec2(texel.x, 0.0);
    vec2 along = alongRows ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    float before = alongRows ? s : w, after = alongRows ? n : e;
    bool towardsBefore = abs(before - m) >= abs(after - m);
    float neighbour = towardsBefore ? before : after;
    if (towardsBefore) across = -across;
    float edge = 0.5 * (m + neighbour);
    float enough = 0.25 * abs(neighbour - m);

    vec2 here = gl_FragCoord.xy * texel;
    vec2 onEdge = here + 0.5 * across;
    vec2 back = onEdge, forth = onEdge;
    float backEnd = 0.0, forthEnd = 0.0;
    bool backFound = false, forthFound = false;
    for (int step = 0; step < SEARCH_STEPS && !(backFound && forthFound); ++step) {
        if (!backFound) {
            back -= along * STRIDES[step];
            backEnd = Between(back) - edge;
            backFound = abs(backEnd) >= enough;
        }
        if (!forthFound) {
            forth += along * STRIDES[step];
            forthEnd = Between(forth) - edge;
            forthFound = abs(forthEnd) >= enough;
        }
    }

    float toBack = dot(here - back, along), toForth = dot(forth - here, along);
    bool backNearer = toBack < toForth;
    // Only an end that steps towards this pixel's side of the edge pulls the neighbour over.
    bool steps = ((backNearer ? backEnd : forthEnd) < 0.0) != (m < edge);
    float share = steps ? 0.5 - min(toBack, toForth) / (toBack + toForth) : 0.0;

    float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
    float lone = clamp(abs(around - m) / range, 0.0, 1.0);
    lone = lone * lone * (3.0 - 2.0 * lone);
    share = max(share, lone * lone * LONE_PIXEL_SOFTENING);
    result = texture(picture, here + share * across);
})";

}  // namespace

EdgeSmoother::EdgeSmoother() : m_finder(VERTEX, FINDER.c_str()), m_blender(VERTEX, BLENDER.c_str()) {}

void EdgeSmoother::Smooth(GLuint picture, glm::ivec2 size) const {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(m_noVertices);
    glBindTexture(GL_TEXTURE_2D, picture);

    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    m_finder.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    m_blender.Use();
    m_blender.Set("texel", 1.0f / Vec2(size));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace Engine
