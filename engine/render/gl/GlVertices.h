#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <initializer_list>
#include <ranges>

namespace Engine {

/// One input of a vertex shader, as a member of a vertex structure.
struct GlAttribute {
    int components = 0;
    std::size_t offset = 0;
    GLenum type = GL_FLOAT; ///< Integers are normalised to [0, 1].
};

/// Points the locations from `firstLocation` on at the bound array buffer.
/// With a `divisor` of 1 they advance once an instance.
void GlPointAttributes(GLuint firstLocation, std::size_t stride,
                       std::initializer_list<GlAttribute> attributes, GLuint divisor = 0);

/// Binds `buffer` to `target` and replaces its contents.
void GlUpload(GLenum target, const GlBuffer& buffer, const std::ranges::contiguous_range auto& items) {
    glBindBuffer(target, buffer.name());
    glBufferData(target, static_cast<GLsizeiptr>(std::size(items) * sizeof(*std::data(items))),
                 std::data(items), GL_DYNAMIC_DRAW);
}

/// A vertex array with the buffer that feeds it.
class GlVertices {
public:
    /// The attributes take the shader's locations 0, 1, 2 and so on.
    GlVertices(std::size_t stride, std::initializer_list<GlAttribute> attributes);

    void Bind() const { glBindVertexArray(array_.name()); }
    /// Binds the array and replaces its vertices.
    void Upload(const std::ranges::contiguous_range auto& vertices) const {
        Bind();
        GlUpload(GL_ARRAY_BUFFER, buffer_, vertices);
    }

private:
    GlVertexArray array_;
    GlBuffer buffer_;
};

} // namespace Engine
