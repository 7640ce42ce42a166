/*
 * Draws the sprite as one quad around the object's origin, with texels chosen for its size on
 * screen. No sprite or no texels means no quad.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/core/BoundsMath.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Transform.h"

namespace Engine {

Bounds SpriteRenderer::bounds() const {
    return Transformed({{}, {extents(), 0}}, transform()->localToWorld());
}

void SpriteRenderer::Draw(WorldPainter& painter) {
    if (!sprite)
        return;
    const Matrix4x4& placement = transform()->localToWorld();
    // The argument is drawn width in pixels over the sprite's own width: 100 pixels per unit, 2
    // units and width 400 give 0.5.
    if (const auto texels =
            sprite->Texels(painter.PixelsPerUnit(placement) * 2 * extents().x / sprite->size().x))
        painter.AddQuad({Rect::Between(-extents(), extents()), *texels}, placement, color_ * tint());
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color_);
}

} // namespace Engine
