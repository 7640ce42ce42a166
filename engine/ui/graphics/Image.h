#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// How an image grows with its fill amount: from the left, from the bottom, or clockwise from twelve.
enum class FillMethod { Horizontal, Vertical, Radial };
void Describe(TypeBuilder<FillMethod>& type);

/// A tinted sprite, or without one a plain rectangle. A sprite with a border is stretched in nine slices.
class Image : public Graphic {
public:
    /// Whether a sprite without a border keeps its shape, centred in the rectangle.
    bool preserveAspect = true;
    /// The factor on the border, and so on the radius of the corners. A border shrinks further to fit.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;

    Ref<Sprite> sprite() const { return sprite_; }
    void setSprite(Ref<Sprite> sprite) { sprite_ = sprite; }
    /// The share that is drawn, from 0 to 1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    static void Describe(TypeBuilder<Image>& type);

protected:
    void Draw(CanvasPainter& painter, const Rect& rect, Color color) override;

private:
    Ref<Sprite> sprite_;
    float fillAmount_ = 1;
};

} // namespace Engine
