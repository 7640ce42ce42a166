/*
 * Shows a picture with its shadow on images, on sprite renderers or on both. In `Show` the
 * picture's target decides whether its pair is used, and the shadow's target is then required.
 */
#include "toolkit/foundation/animation/ImgAndShadow.h"

namespace OrvantaTools {
namespace {

void ShowOn(Ref<Image> image, Ref<Sprite> sprite, bool setNativeSize) {
    image->setSprite(sprite);
    // Without a sprite there is no size to read, so the resizing is skipped.
    if (setNativeSize && sprite)
        image->rectTransform()->SetSize(sprite->size());
}

} // namespace

void SpriteAndShadow::Describe(TypeBuilder<SpriteAndShadow>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("pic", &SpriteAndShadow::pic)
        .Field("shadow", &SpriteAndShadow::shadow);
}

void ImgAndShadow::Show(const SpriteAndShadow& sprites, bool setNativeSize) const {
    if (pic) {
        ShowOn(pic, sprites.pic, setNativeSize);
        ShowOn(shadow, sprites.shadow, setNativeSize);
    }
    // Not an `else`, since both pairs may be set. `setNativeSize` has no effect on renderers.
    if (picRenderer) {
        picRenderer->sprite = sprites.pic;
        shadowRenderer->sprite = sprites.shadow;
    }
}

void ImgAndShadow::Describe(TypeBuilder<ImgAndShadow>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("pic", &ImgAndShadow::pic)
        .Field("shadow", &ImgAndShadow::shadow)
        .Field("picRenderer", &ImgAndShadow::picRenderer)
        .Field("shadowRenderer", &ImgAndShadow::shadowRenderer);
}

} // namespace OrvantaTools
