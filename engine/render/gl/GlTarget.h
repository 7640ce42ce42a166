#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace Engine {

/// The pixels from `min` up to, but without, `max`.
struct PixelArea {
    Vector2Int min;
    Vector2Int max;

    bool empty() const { return min.x >= max.x || min.y >= max.y; }
};

/// A picture to draw into.
class GlTarget {
public:
    /// Depth has 16 bits, which halves its memory and needs a camera whose near plane is not too close.
    enum class Kind { Plain, MultisampledWithDepth };

    explicit GlTarget(Vector2Int size, Kind kind = Kind::Plain);

    Vector2Int size() const { return size_; }
    /// Directs drawing to the whole of it.
    void Bind() const;
    /// Copies the area to the same place in `other`, resolving the samples.
    void CopyTo(const GlTarget& other, PixelArea area) const;
    void CopyTo(const GlTarget& other) const { CopyTo(other, {{}, size_}); }
    /// Stretches it over the context's own surface, which is that large.
    void CopyToSurface(Vector2Int surface) const;
    /// For a plain target.
    Bitmap Read() const;

private:
    void Blit(PixelArea from, GLuint framebuffer, PixelArea to) const;

    Vector2Int size_;
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
};

} // namespace Engine
