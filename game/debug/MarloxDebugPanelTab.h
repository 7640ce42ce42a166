#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "game/Game.h"
#include "toolkit/debug/panel/DebugPanelItemView.h"

namespace Marlox {

/// The game's own debug page: it steps through the cameras and switches the tester's buttons.
class MarloxDebugPanelTab : public DebugTools::DebugPanelItemView {
public:
    Ref<Text> cameraIndex;
    Ref<Toggle> _debugButtonsToggle;

    Place whereToShow() const override { return {"HC", "HC"}; }

    /// One step in the direction of the sign, round the five cameras.
    void ChangeCameraIndex(int direction);
    void OnDebugButtonsValueChanged(bool shown);

    /// Tints the button's target graphic.
    static void SetButtonSelected(Ref<Button> button, bool selected);
    /// Tints the image on the button's own object.
    static void SetButtonColor(Ref<Button> button, bool active);

    static void Describe(TypeBuilder<MarloxDebugPanelTab>& type);

protected:
    void OnPageCreated() override;
    void OnStarted() override { ChangeCameraIndex(0); }
};

} // namespace Marlox
