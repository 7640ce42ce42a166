/*
 * Keeps a GL copy of the atlas bitmap, sending all of it when its size changes and otherwise just
 * the changed rows.
 */
#include "engine/render/gl/AtlasTexture.h"

#include "engine/render/Atlas.h"

namespace Engine {

void AtlasTexture::Bind() {
    const Bitmap& bitmap = Atlas::current().bitmap();
    const Atlas::Rows changed = Atlas::current().TakeChangedRows();
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    if (size_ != bitmap.size) {
        size_ = bitmap.size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.texels.data());
        // The default filter wants mipmaps; without them the texture would be incomplete and
        // sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (changed.begin < changed.end) {
        // Whole rows lie together in memory, so no row length needs setting.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed.begin, size_.x, changed.end - changed.begin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &bitmap.at(0, changed.begin));
    }
}

} // namespace Engine
