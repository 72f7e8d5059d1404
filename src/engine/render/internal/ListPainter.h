#pragma once

#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/internal/Gl.h"

namespace Engine {

/// Draws draw lists. Everything that it writes has its alpha multiplied in.
class ListPainter {
public:
    /// Gives the device's copy of a texture, and must not draw.
    using TextureLookup = std::function<GLuint(const Texture&)>;
    enum class Clips { Obey, Ignore };

    explicit ListPainter(TextureLookup lookup);

    /// The depth test and the viewport are the caller's.
    void Draw(const DrawList& list, const Mat4& projection, Clips clips);
    /// Confines what is drawn from now on to a box of pixels, or lifts that.
    void LimitTo(const std::optional<glm::ivec4>& limit) { m_limit = limit; }

private:
    const Gl::Program& ProgramFor(const Texture* texture) const;

    TextureLookup m_lookup;
    Gl::Program m_plain;
    Gl::Program m_textured;
    Gl::Program m_rendered;
    Gl::VertexArray m_layout;
    Gl::Buffer m_vertices;
    Gl::Buffer m_indices;
    std::optional<glm::ivec4> m_limit;
};

}  // namespace Engine
