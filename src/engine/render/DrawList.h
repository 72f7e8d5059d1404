#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// Unlit, blended triangles that are drawn in the order they were added, from both sides. Neighbours that share a
/// texture, clip and blend are drawn in one call.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;

        bool operator==(const Vertex&) const = default;
    };

    enum class Blend { Alpha, Additive };

    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::optional<Rect> clip;
        Blend blend;
        size_t firstIndex;
        size_t indexCount;

        bool operator==(const Batch&) const = default;
    };

    /// `indices` count from the first of `vertices`. Without a texture the vertex colours are drawn plain.
    void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, Blend blend = Blend::Alpha);
    /// The corners go round the quad.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<Vertex, 4>& corners,
                 Blend blend = Blend::Alpha);
    /// The whole texture, reaching `right` and `up` from its centre.
    void AddPicture(const std::shared_ptr<const Texture>& texture, Vec3 center, Vec3 right, Vec3 up, Color color,
                    Blend blend = Blend::Alpha);

    /// Confines what is added from now on to a rectangle of screen pixels. It has no effect in the world.
    void SetClip(std::optional<Rect> clip) { m_clip = clip; }
    const std::optional<Rect>& Clip() const { return m_clip; }

    void Clear();
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Batch> m_batches;
    std::optional<Rect> m_clip;
};

}  // namespace Engine
