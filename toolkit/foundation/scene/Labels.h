#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <string_view>

// Setters of labels and images. Each does nothing to one that is absent.
namespace OrvantaTools::Utils {

void SetTextSafe(Ref<Text> text, std::string_view str);
/// An absent `sprite` clears the image.
void SetSpriteSafe(Ref<Image> pic, Ref<Sprite> sprite);
/// Shows "curr/max" and fills the image to that share.
void ShowProgressbar(int curr, int max, Ref<Text> label, Ref<Image> progressFill);

constexpr Color AlphaTo(Color col, float a) {
    return col.WithAlpha(a);
}

} // namespace OrvantaTools::Utils
