#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <vector>

namespace Engine {

/// A rectangle to draw and the part of the atlas that fills it.
struct AtlasQuad {
    Rect area;
    Rect texels;
};

/// The one picture that holds every sprite and glyph in use, so that all of them can be drawn in one call.
/// Places in it are texels from its bottom-left corner. It grows upwards as needed, which moves nothing. When
/// it gets full it is emptied between two frames and fills again with what is still drawn, so a place holds
/// only while `generation` stays the same.
class Atlas {
public:
    static constexpr int width = 1280;
    static constexpr int maximumHeight = 4096;
    /// A place that is always opaque white.
    static constexpr Rect white{1.5f, 1.5f, 0, 0};

    /// The rows from `begin` up to, but without, `end`.
    struct Rows {
        int begin = maximumHeight;
        int end = 0;
    };

    Atlas() { Clear(); }
    /// The atlas of this run.
    static Atlas& current();

    /// Copies a picture in and gives its place; nothing when there is no room left in this frame.
    std::optional<Rect> Add(const Bitmap& picture);
    /// Makes room if it is getting short. For the host, before anything of a frame is put into a draw list.
    void BeginFrame();

    /// Never 0.
    int generation() const { return generation_; }
    /// The factor on the resolution of new pictures: 1, unless a single frame's pictures did not fit.
    float quality() const { return quality_; }
    const Bitmap& bitmap() const { return bitmap_; }
    /// The rows written since the last call. For the texture that mirrors the atlas.
    Rows TakeChangedRows();

private:
    /// A strip that takes pictures of about its height from left to right.
    struct Shelf {
        int bottom;
        int height;
        int usedWidth = 0;
    };

    void Clear();
    std::optional<Vector2Int> Reserve(Vector2Int size);
    int usedHeight() const { return shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height; }

    Bitmap bitmap_{{width, 256}};
    std::vector<Shelf> shelves_;
    Rows changed_;
    int generation_ = 0;
    int clearingHeight_ = maximumHeight / 2;
    float quality_ = 1;
    bool overflowed_ = false;
    bool justCleared_ = false;
};

} // namespace Engine
