/*
 * Uploads a draw list's vertices and indices once, then draws its batches in order, each with the
 * program, texture, clip and blending that it asks for. The shaders multiply alpha into the
 * colours, which is why the blending takes the source with GL_ONE. The kind of texture picks the
 * program: none, an ordinary one, or a render texture.
 */
#include "engine/render/internal/ListPainter.h"

#include <cstddef>

#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {

constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 where;
out vec4 tint;

void main() {
    gl_Position = projection * vec4(position, 1.0);
    where = uv;
    tint = vec4(color.rgb * color.a, color.a);
})";

constexpr const char* TEXTURED = R"(
in vec2 where;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;

void main() {
    vec4 texel = texture(picture, where);
    result = tint * vec4(texel.rgb * texel.a, texel.a);
})";

// What the device has drawn itself has its bottom row first, and its alpha multiplied in.
constexpr const char* RENDERED = R"(
in vec2 where;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;
void main() { result = tint * texture(picture, vec2(where.x, 1.0 - where.y)); })";

}  // namespace

ListPainter::ListPainter(TextureLookup lookup)
    : m_lookup(std::move(lookup)),
      m_plain(VERTEX, Gl::TINT_FRAGMENT),
      m_textured(VERTEX, TEXTURED),
      m_rendered(VERTEX, RENDERED) {
    using Vertex = DrawList::Vertex;
    // The vertex array remembers the buffer behind each attribute, so Draw can refill m_vertices
    // without describing them again.
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void ListPainter::Draw(const DrawList& list, const Mat4& projection, Clips clips) {
    if (list.Batches().empty()) return;
    glBindVertexArray(m_layout);
    Gl::Fill(GL_ARRAY_BUFFER, m_vertices, list.Vertices(), GL_STREAM_DRAW);
    // The index buffer's binding belongs to the vertex array, which therefore has to be bound
    // first.
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, m_indices, list.Indices(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);

    for (const DrawList::Batch& batch : list.Batches()) {
        const Gl::Program& program = ProgramFor(batch.texture.get());
        program.Use();
        program.Set("projection", projection);
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, m_lookup(*batch.texture));
        if (clips == Clips::Obey && batch.clip) {
            Gl::Scissor(Gl::ToPixels(*batch.clip), m_limit);
        } else {
            Gl::Scissor(std::nullopt, m_limit);
        }
        // With a multiplied colour of 0.25 at alpha 0.5 over 0.6, the usual blend gives 0.25 + 0.6
        // * 0.5 = 0.55, and the additive one 0.85. Alpha builds up the same way in both.
        const GLenum kept = batch.blend == DrawList::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        glBlendFuncSeparate(GL_ONE, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
    }
    // The last batch's clip would otherwise confine whatever is drawn next.
    Gl::Scissor(std::nullopt, m_limit);
}

const Gl::Program& ListPainter::ProgramFor(const Texture* texture) const {
    if (!texture) return m_plain;
    return dynamic_cast<const RenderTexture*>(texture) ? m_rendered : m_textured;
}

}  // namespace Engine
