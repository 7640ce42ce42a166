#pragma once

#include "engine/core/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ICanvasElement.h"

namespace Engine {

/// Something coloured that fills a rectangle under a canvas.
class Graphic : public Component, public ICanvasElement {
public:
    /// Whether it catches pointers, also while it is transparent. Images do by default, texts do not.
    bool raycastTarget = true;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Ref<RectTransform> rectTransform() const { return RectOf(transform()); }

    /// Whether it is a ray-cast target with the screen point in its rectangle.
    bool Catches(Vector2 screenPoint) const;
    void Paint(CanvasPainter& painter) final;

    static void Describe(TypeBuilder<Graphic>& type);

protected:
    /// Adds the shapes for this rectangle and colour.
    virtual void Draw(CanvasPainter& painter, const Rect& rect, Color color) = 0;

private:
    Color color_ = Color::white;
};

} // namespace Engine
