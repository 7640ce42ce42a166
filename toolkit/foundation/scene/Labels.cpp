/*
 * Writes values to UI labels and images, testing each target here so that callers may leave it
 * unassigned.
 */
#include "toolkit/foundation/scene/Labels.h"

#include <fmt/format.h>

namespace OrvantaTools::Utils {

void SetTextSafe(Ref<Text> text, std::string_view str) {
    if (text)
        text->setText(str);
}

void SetSpriteSafe(Ref<Image> pic, Ref<Sprite> sprite) {
    if (pic)
        pic->setSprite(sprite);
}

void ShowProgressbar(int curr, int max, Ref<Text> label, Ref<Image> progressFill) {
    SetTextSafe(label, fmt::format("{}/{}", curr, max));
    // Both numbers are cast before dividing: 3 of 4 fills 0.75, where integer division would give
    // 0.
    if (progressFill)
        progressFill->setFillAmount(static_cast<float>(curr) / static_cast<float>(max));
}

} // namespace OrvantaTools::Utils
