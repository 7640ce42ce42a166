#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

namespace OrvantaTools::ECSGame {

/// Shows the in-level interface exactly while a level is being played.
class CoreGameView : public ComponentHasInstance<CoreGameView> {
public:
    Ref<GameObject> shownParent;

    bool shown() const { return shownParent->activeSelf(); }
    bool isPlaying() const;
    virtual void SetShown(bool shown);

    static void Describe(TypeBuilder<CoreGameView>& type);

protected:
    void OnFrame() override;
    virtual void OnCoreGameShown();
};

} // namespace OrvantaTools::ECSGame
