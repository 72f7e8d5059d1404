/*
 * Wraps the OpenGL calls that the painters share: building shader programs, setting their
 * uniforms, describing vertex attributes and confining drawing. A Program compiles and links its
 * two shaders on construction and throws if that fails. The free functions change the state of the
 * current context and keep nothing themselves.
 */
#include "engine/render/internal/Gl.h"

#include <array>
#include <string>

#include "engine/render/display/DisplayError.h"

namespace Engine::Gl {
namespace {

void Attach(GLuint program, GLenum type, const char* source) {
    // GLSL accepts the version line only at the very start, so it goes in as the first of two
    // strings.
    const std::array parts{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : m_name(glCreateProgram()) {
    Attach(m_name, GL_VERTEX_SHADER, vertexSource);
    Attach(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_name);
    // A shader that failed to compile also fails the link, so this one check covers both steps.
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
    // The destructor does not run when the constructor throws, so the name is released here.
    glDeleteProgram(m_name);
    throw DisplayError(std::string("The graphics driver refused a shader: ") + log.data());
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(m_name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(m_name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(m_name, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Color value) const {
    glUniform4f(glGetUniformLocation(m_name, uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(m_name, uniform), 1, GL_FALSE, &value[0][0]);
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Scissor(const std::optional<glm::ivec4>& box, const std::optional<glm::ivec4>& limit) {
    if (!box && !limit) return glDisable(GL_SCISSOR_TEST);
    glm::ivec4 area = box ? *box : *limit;
    if (box && limit) {
        const glm::ivec2 low = glm::max(glm::ivec2(*box), glm::ivec2(*limit));
        const glm::ivec2 high = glm::min(glm::ivec2(*box) + glm::ivec2(box->z, box->w),
                                         glm::ivec2(*limit) + glm::ivec2(limit->z, limit->w));
        // Box {10, 10, 20, 20} and limit {25, 0, 10, 15} share {25, 10, 5, 5}. Boxes that do not
        // meet get size zero, which draws nothing; a negative size would be an OpenGL error.
        area = {low, glm::max(high - low, 0)};
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.z, area.w);
}

// Rounds the edges rather than the size, so rectangles that share an edge neither overlap nor
// leave a gap. From x 0.4 with width 1.2 the edges become 0 and 2, a width of 2.
glm::ivec4 ToPixels(const Rect& rect) {
    const glm::ivec2 min(RoundToInt(rect.x), RoundToInt(rect.y));
    const glm::ivec2 max(RoundToInt(rect.Max().x), RoundToInt(rect.Max().y));
    return {min, glm::max(max - min, 0)};
}

}  // namespace Engine::Gl
