/*
 * Lets a `Customize` pass parts and settings straight on without checking them first.
 */
#include "toolkit/ui/windows/WindowCustomization.h"

namespace OrvantaTools::UI {

void WindowCustomization::SetFont(Ref<Text> label, Ref<Font> font) {
    if (label && font)
        label->font = font;
}

void WindowCustomization::SetPic(Ref<Image> image, Ref<Sprite> picture) {
    if (image && picture)
        image->setSprite(picture);
}

} // namespace OrvantaTools::UI
