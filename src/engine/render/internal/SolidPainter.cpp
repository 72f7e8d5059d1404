/*
 * Draws a view in three passes: opaque solids, then shadows flattened onto the floor, then
 * translucent solids. Each pass groups its solids into batches of the same geometry and winding,
 * uploads their instances to one shared buffer, and makes one instanced call for each batch.
 * Meshes are uploaded on first use and cached with a vertex array of their own. The order of the
 * passes matters, because the later two test against the depth of the opaque solids but write
 * none.
 */
#include "engine/render/internal/SolidPainter.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "engine/render/mesh/Geometry.h"

namespace Engine {
namespace {

/// A software driver fills pixels on other threads, but only those of the triangles that it has been told to start on.
constexpr size_t INDICES_PER_FLUSH = 36000;

// Light is worked out for each vertex, which keeps the cost of a pixel low enough for software drivers.
constexpr const char* SURFACE_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4x3 world;
layout(location = 6) in vec4 color;
layout(location = 7) in vec2 litAndGloss;
uniform mat4 viewProjection;
uniform vec3 toSun, halfway;
uniform vec4 sunColor, shadeColor;
out vec4 tint;

const float WRAP = 0.5;

void main() {
    gl_Position = viewProjection * vec4(world * vec4(position, 1.0), 1.0);
    mat3 cofactors = mat3(cross(world[1], world[2]), cross(world[2], world[0]), cross(world[0], world[1]));
    vec3 n = normalize(cofactors * normal) * sign(dot(world[0], cofactors[0]));
    float sun = max((dot(n, toSun) + WRAP) / (toSun.y + WRAP), 0.0);
    vec3 light = mix(vec3(1.0), mix(shadeColor.rgb, sunColor.rgb, sun), litAndGloss.x);
    float highlight = pow(max(dot(n, halfway), 0.0), 16.0) * litAndGloss.y * 0.5;
    tint = vec4(min(color.rgb * light + highlight, 1.0) * color.a, color.a);
})";

// Slides each point along the shift in proportion to its height above the floor, then sets it down
// there: with shift x 0.5 and the floor at 0, a point at x 1, y 2 lands at x 2. A point below the
// floor does not slide.
constexpr const char* SHADOW_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in mat4x3 world;
uniform mat4 viewProjection;
uniform vec3 shift;
uniform float floorHeight;

void main() {
    vec3 point = world * vec4(position, 1.0);
    point += shift * max(point.y - floorHeight, 0.0);
    gl_Position = viewProjection * vec4(point.x, floorHeight, point.z, 1.0);
})";

constexpr const char* SHADOW_FRAGMENT = R"(
uniform vec4 color;
out vec4 result;
void main() { result = vec4(color.rgb * color.a, color.a); })";

// Copied to the device as it lies in memory, so Bind's attributes must follow any change to these
// fields.
struct Instance {
    glm::mat4x3 world;
    Color color;
    Vec2 litAndGloss;
};

/// Solids that one call draws. A mirrored one winds the other way.
struct Batch {
    // Borrowed from the solids, which must outlive the batch.
    const Geometry* geometry;
    bool mirrored;
    std::vector<Instance> instances;
};

// Solids with geometries A, B, A become two batches if they may be reordered, and three if not.
std::vector<Batch> MakeBatches(const std::vector<SceneView::Solid>& solids, bool reorder) {
    std::vector<Batch> batches;
    std::unordered_map<const Geometry*, size_t> latest;
    for (const SceneView::Solid& solid : solids) {
        const Geometry* geometry = solid.geometry.get();
        const bool mirrored = glm::determinant(glm::mat3(solid.world)) < 0;
        // A geometry not seen before gets the index that the next new batch will have, which the
        // check below takes as the sign to add one.
        size_t& index = latest.try_emplace(geometry, batches.size()).first->second;
        if (index == batches.size() || batches[index].mirrored != mirrored ||
            (!reorder && index + 1 < batches.size())) {
            // Being a reference, this updates the map too, so later copies join the newest batch
            // of their geometry.
            index = batches.size();
            batches.push_back({geometry, mirrored, {}});
        }
        const Material& material = solid.material;
        batches[index].instances.push_back({glm::mat4x3(solid.world), material.color, {material.lit, material.gloss}});
    }
    return batches;
}

}  // namespace

SolidPainter::SolidPainter() : m_surface(SURFACE_VERTEX, Gl::TINT_FRAGMENT), m_shadow(SHADOW_VERTEX, SHADOW_FRAGMENT) {}

// Needs depth writing to be on, and leaves it off with blending on. Clearing the depth buffer also
// needs it on.
void SolidPainter::Draw(const SceneView& view) {
    m_surface.Use();
    m_surface.Set("viewProjection", view.viewProjection);
    m_surface.Set("toSun", view.lighting.ToSun());
    // One direction serves the whole view, as if the viewer were infinitely far away.
    m_surface.Set("halfway", Normalized(view.lighting.ToSun() - view.forward));
    m_surface.Set("sunColor", view.lighting.sunColor);
    m_surface.Set("shadeColor", view.lighting.shadeColor);

    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_unflushedIndices = INDICES_PER_FLUSH;  // the first batch has the clearing and, as a rule, the floor
    DrawSolids(view.opaque, Order::Any);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawShadows(view);

    // The shadows switched programs; the uniforms set above have stayed with this one.
    m_surface.Use();
    DrawSolids(view.translucent, Order::AsGiven);
    glDisable(GL_CULL_FACE);
}

void SolidPainter::DrawShadows(const SceneView& view) {
    m_shadow.Use();
    m_shadow.Set("viewProjection", view.viewProjection);
    m_shadow.Set("shift", view.lighting.ShadowShift());
    m_shadow.Set("floorHeight", view.lighting.ShadowFloor());
    m_shadow.Set("color", view.lighting.shadowColor);

    // The stencil lets each pixel darken once, however many shadows overlap there.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    // A drawn pixel's count rises to 1, and from then on it fails the test for being equal to 0.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // Shadows tint only what is there, so that a transparent background stays clean.
    glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawSolids(view.shadows, Order::Any);
    // The translucent solids that follow need the ordinary blending back.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_STENCIL_TEST);
}

void SolidPainter::DrawSolids(const std::vector<SceneView::Solid>& solids, Order order) {
    if (solids.empty()) return;
    const std::vector<Batch> batches = MakeBatches(solids, order == Order::Any);
    std::vector<Instance> instances;
    instances.reserve(solids.size());
    for (const Batch& batch : batches)
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    Gl::Fill(GL_ARRAY_BUFFER, m_instances, instances, GL_STREAM_DRAW);

    // The draw calls of OpenGL ES 3.0 take no first instance, so Bind moves the attribute pointers
    // to this one instead.
    size_t first = 0;
    for (const Batch& batch : batches) {
        Bind(*batch.geometry, first);
        // Mirroring reverses the winding on screen, and culling would then drop the wrong side.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.geometry->indices.size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(batch.instances.size()));
        first += batch.instances.size();
        // A box of 36 indices reaches the limit of 36000 with 1000 copies.
        m_unflushedIndices += batch.geometry->indices.size() * batch.instances.size();
        if (m_unflushedIndices >= INDICES_PER_FLUSH) Flush();
    }
}

void SolidPainter::Flush() {
    glFlush();
    m_unflushedIndices = 0;
}

void SolidPainter::Bind(const Geometry& geometry, size_t firstInstance) {
    DeviceMesh& mesh = m_meshes.For(geometry);
    glBindVertexArray(mesh.layout);
    // Runs once for a mesh: its buffers, their attributes and the divisors stay with its vertex
    // array.
    if (!std::exchange(mesh.filled, true)) {
        Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, geometry.indices, GL_STATIC_DRAW);
        Gl::Fill(GL_ARRAY_BUFFER, mesh.vertices, geometry.vertices, GL_STATIC_DRAW);
        Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Geometry::Vertex), offsetof(Geometry::Vertex, position));
        Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Geometry::Vertex), offsetof(Geometry::Vertex, normal));
        // These inputs move on with each instance instead of each vertex.
        for (GLuint location = 2; location <= 7; ++location) glVertexAttribDivisor(location, 1);
    }

    // Needed on every call, because the vertex array still points at the instances of an earlier
    // batch.
    const size_t base = firstInstance * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    // A matrix input takes one location for each column, here 2 to 5.
    for (GLuint column = 0; column < 4; ++column) {
        Gl::SetAttribute(2 + column, 3, GL_FLOAT, sizeof(Instance), base + column * sizeof(Vec3));
    }
    Gl::SetAttribute(6, 4, GL_FLOAT, sizeof(Instance), base + offsetof(Instance, color));
    Gl::SetAttribute(7, 2, GL_FLOAT, sizeof(Instance), base + offsetof(Instance, litAndGloss));
}

}  // namespace Engine
