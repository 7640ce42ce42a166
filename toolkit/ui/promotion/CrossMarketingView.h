#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace OrvantaTools {

/// The parts that would show one promoted app.
class CrossMarketingView : public Component {
public:
    Ref<Button> button;
    Ref<Text> header;
    Ref<Image> image;

    static void Describe(TypeBuilder<CrossMarketingView>& type);
};

} // namespace OrvantaTools
