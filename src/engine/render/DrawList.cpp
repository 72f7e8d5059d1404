/*
 * Gathers triangles into one shared vertex and index list, cut into batches by texture, clip and
 * blend. Quads and pictures are both reduced to AddTriangles, which alone decides where a batch
 * begins.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices, Blend blend) {
    if (indices.empty()) return;
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    // Only the last batch may grow; joining an earlier one would change the drawing order, which
    // matters for blending.
    if (!last || last->texture != texture || last->clip != m_clip || last->blend != blend) {
        m_batches.push_back({texture, m_clip, blend, m_indices.size(), 0});
    }
    m_batches.back().indexCount += indices.size();

    // Taken before the insert. With 4 vertices already present, a quad's indices become 4, 5, 6,
    // 4, 6, 7.
    const auto base = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (const uint32_t index : indices) m_indices.push_back(base + index);
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<Vertex, 4>& corners,
                       Blend blend) {
    static constexpr std::array<uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, INDICES, blend);
}

void DrawList::AddPicture(const std::shared_ptr<const Texture>& texture, Vec3 center, Vec3 right, Vec3 up, Color color,
                          Blend blend) {
    const Pixel pixel = Pixel::From(color);
    // `right` and `up` are half sizes, so a `right` of length 1 gives a picture 2 wide.
    AddQuad(texture,
            {{{center - right + up, {0, 0}, pixel},
              {center + right + up, {1, 0}, pixel},
              {center + right - up, {1, 1}, pixel},
              {center - right - up, {0, 1}, pixel}}},
            blend);
}

void DrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_clip.reset();
}

}  // namespace Engine
