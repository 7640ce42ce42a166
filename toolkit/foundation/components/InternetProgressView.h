#pragma once

#include "engine/ui/graphics/Image.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// A ring that turns and fills, in real time, while the game waits for the network.
class InternetProgressView : public Component {
public:
    Ref<Image> pic;
    float speed1 = 0.1f; ///< Degrees a second by which the picture turns.
    float speed2 = 0.2f; ///< Degrees a second by which its fill grows.

    static void Describe(TypeBuilder<InternetProgressView>& type);

protected:
    void OnFrame() override;
};

} // namespace OrvantaTools
