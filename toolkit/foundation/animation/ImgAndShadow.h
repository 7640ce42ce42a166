#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

struct SpriteAndShadow {
    Ref<Sprite> pic;
    Ref<Sprite> shadow;

    static void Describe(TypeBuilder<SpriteAndShadow>& type);
};

/// Where a picture and its shadow are shown: on two images, on two renderers, or on both.
struct ImgAndShadow {
    Ref<Image> pic;
    Ref<Image> shadow;
    Ref<SpriteRenderer> picRenderer;
    Ref<SpriteRenderer> shadowRenderer;

    /// `setNativeSize` gives the images the size of their pictures. `NullReferenceError` when a picture's
    /// target has none for its shadow.
    void Show(const SpriteAndShadow& sprites, bool setNativeSize = false) const;

    static void Describe(TypeBuilder<ImgAndShadow>& type);
};

} // namespace OrvantaTools
