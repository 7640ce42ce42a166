#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/Game.h"

namespace Marlox {

/// The two panels that invite the player to zoom in and then out. The touch camera drives them.
class ZoomTutorial : public Component {
public:
    static Ref<ZoomTutorial> instance() { return instance_; }

    Ref<CanvasGroup> zoomInTutorial;
    Ref<CanvasGroup> zoomOutTutorial;

    void ShowZoomInTutorial();
    void HideZoomInTutorial();
    /// These two also report the tutorial's step to the analytics hub.
    void ShowZoomOutTutorial();
    void HideZoomOutTutorial();

    static void Describe(TypeBuilder<ZoomTutorial>& type);

protected:
    void OnCreated() override { instance_ = this; }

private:
    static inline Ref<ZoomTutorial> instance_;
};

} // namespace Marlox
