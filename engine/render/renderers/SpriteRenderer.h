#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// A flat, tinted picture in its object's xy plane, centred on the object.
class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> sprite;
    float size = 1; ///< Of the picture's longer side, in local units.

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    Bounds bounds() const override;
    void Draw(WorldPainter& painter) override;

    static void Describe(TypeBuilder<SpriteRenderer>& type);

private:
    Vector2 extents() const { return sprite ? sprite->ShapeOf(size) * 0.5f : Vector2(); }

    Color color_ = Color::white;
};

} // namespace Engine
