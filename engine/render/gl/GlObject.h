#pragma once

#include <GLES3/gl3.h>

namespace Engine {

/// Owns the name of one GL object. Like every GL wrapper, it is made, used and destroyed while its context is
/// current.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { release(1, &name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

} // namespace Engine
