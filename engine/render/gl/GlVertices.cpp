/*
 * Describes vertex structures to GL. The layout is recorded in the bound vertex array, so that
 * array and the source buffer must both be bound before the attributes are pointed.
 */
#include "engine/render/gl/GlVertices.h"

namespace Engine {

void GlPointAttributes(GLuint firstLocation, std::size_t stride,
                       std::initializer_list<GlAttribute> attributes, GLuint divisor) {
    for (GLuint location = firstLocation; const GlAttribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Everything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

GlVertices::GlVertices(std::size_t stride, std::initializer_list<GlAttribute> attributes) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    GlPointAttributes(0, stride, attributes);
}

} // namespace Engine
