#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Restyles a window from a settings asset, once, when the window is created.
class WindowCustomization : public Component {
public:
    virtual void Customize() = 0;

    /// These do nothing unless both are set, so an empty setting keeps what the template shows.
    static void SetFont(Ref<Text> label, Ref<Font> font);
    static void SetPic(Ref<Image> image, Ref<Sprite> picture);

    static void Describe(TypeBuilder<WindowCustomization>&) {}

protected:
    void OnCreated() override { Customize(); }
};

} // namespace OrvantaTools::UI
