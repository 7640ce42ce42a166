#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <string_view>

namespace OrvantaTools::ECSGame {

/// Holds the caption that names the level.
class LevelBasedView : public ComponentHasInstance<LevelBasedView> {
public:
    Ref<Text> levelText;

    /// Does nothing when there is no view or no label.
    static void SetLevelText(std::string_view text);

    static void Describe(TypeBuilder<LevelBasedView>& type);
};

} // namespace OrvantaTools::ECSGame
