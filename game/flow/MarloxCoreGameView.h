#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/Game.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace Marlox {

/// The label that names the level during play.
class MarloxCoreGameView : public ComponentHasInstance<MarloxCoreGameView> {
public:
    Ref<GameObject> _shownParent;
    Ref<Text> _levelNameTxt;

    std::string LevelName() const;

    /// Shows the label and brings its text up to date. The flag makes no difference.
    static void Show(bool /*show*/) { instance()->ShowInstance(false); }
    void ShowInstance(bool show);

    static void Describe(TypeBuilder<MarloxCoreGameView>& type);
};

/// Marks the root of the game's screens.
class MarloxUIView : public ComponentHasInstance<MarloxUIView> {};

} // namespace Marlox
