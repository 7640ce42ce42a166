#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {

/// A linked pair of shaders.
class GlProgram {
public:
    /// The sources are GLSL ES 3.00 without the version line; floats are `highp` unless they say otherwise.
    /// Throws `FormatError` with the compiler's message.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }

    // These set a uniform of the program in use. One that the program lacks is skipped.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vector2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vector3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vector4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Color c) const { glUniform4f(Find(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Matrix4x4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

    GLuint name_;
};

} // namespace Engine
