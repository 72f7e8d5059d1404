#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <utility>

#include "engine/math/Math.h"

/// Owners of OpenGL objects. The context must be current for as long as they live.
namespace Engine::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &m_name); }
    ~Object() { Delete(1, &m_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// The sources come without their version line. Throws DisplayError.
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(m_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_name); }
    /// The program must be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint m_name;
};

/// The fragment shader of the programs whose vertex shader works out each vertex's colour, as `tint`.
inline constexpr const char* TINT_FRAGMENT = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

/// Feeds a shader input from the bound array buffer; bytes are read as fractions of 255.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);

template <class Container>
void Fill(GLenum target, const Buffer& buffer, const Container& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// The pixels whose centres lie in the rectangle, as x, y, width and height.
glm::ivec4 ToPixels(const Rect& rect);

/// Confines drawing to a box of pixels as ToPixels gives it, and to the limit; with neither, drawing goes anywhere.
void Scissor(const std::optional<glm::ivec4>& box, const std::optional<glm::ivec4>& limit);

}  // namespace Engine::Gl
