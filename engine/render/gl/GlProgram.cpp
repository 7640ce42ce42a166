#include "engine/render/gl/GlProgram.h"

#include "engine/core/Errors.h"

#include <array>
#include <string>

namespace Engine {
namespace {

/// The messages of a shader or a program.
std::string MessagesOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Compiles one stage into `program` and gives the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n#line 1\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on for as long as it is attached.
    return MessagesOf(shader, glGetShaderInfoLog);
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram()) {
    std::string messages = Attach(name_, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        messages += MessagesOf(name_, glGetProgramInfoLog);
        glDeleteProgram(name_);
        throw FormatError("a shader does not compile: " + messages);
    }
}

} // namespace Engine
