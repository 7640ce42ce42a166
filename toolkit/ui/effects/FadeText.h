#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools::UI {

/// The template of a text that drifts away and fades out.
class FadeText : public Component {
public:
    Ref<Text> label;
    float duration = 1;      ///< Seconds of scaled time.
    Vector3 move{10, 30, 0}; ///< World units.

    /// Hides this template for good, plays a copy from a world position and destroys it.
    Task<> PlayInstance(std::string text, Vector3 position, Ref<Transform> parent);

    static void Describe(TypeBuilder<FadeText>& type);
};

} // namespace OrvantaTools::UI
