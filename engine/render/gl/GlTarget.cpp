/*
 * Draws into renderbuffers and moves the result on by blit or read-back. Each method binds the
 * framebuffers it needs and leaves them bound, so later drawing has to bind its own target first.
 */
#include "engine/render/gl/GlTarget.h"

namespace Engine {

GlTarget::GlTarget(Vector2Int size, Kind kind) : size_(size) {
    const auto attach = [&](GLenum place, const GlRenderbuffer& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        // Zero samples give ordinary single-sample storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::Plain ? 0 : 4, format, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.name());
    };
    Bind();
    attach(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8);
    if (kind == Kind::MultisampledWithDepth)
        attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT16);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glViewport(0, 0, size_.x, size_.y);
}

void GlTarget::CopyTo(const GlTarget& other, PixelArea area) const {
    Blit(area, other.framebuffer_.name(), area);
}

// Framebuffer 0 is the context's surface. OpenGL ES resolves samples only between equal
// rectangles, so a stretched copy needs a plain target.
void GlTarget::CopyToSurface(Vector2Int surface) const {
    Blit({{}, size_}, 0, {{}, surface});
}

Bitmap GlTarget::Read() const {
    Bitmap picture(size_);
    Bind();
    // Rows arrive bottom first, the order in which `Bitmap` holds them.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    return picture;
}

void GlTarget::Blit(PixelArea from, GLuint framebuffer, PixelArea to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(from.min.x, from.min.y, from.max.x, from.max.y, to.min.x, to.min.y, to.max.x, to.max.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine
