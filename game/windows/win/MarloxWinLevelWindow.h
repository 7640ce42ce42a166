#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/windows/MarloxWindow.h"
#include "game/windows/win/BaseHCSubWindows.h"
#include "game/windows/win/WinStars.h"

namespace Marlox::UI {

/// The screen of a won level: its name, the stars, then the sub-windows of the reward and the gift.
class MarloxWinLevelWindow : public MarloxWindow {
public:
    Ref<WinStars> _stars;
    Ref<Text> _shownTextLabel;
    Ref<BaseHCSubWindows> _subWindows;

    virtual std::string ShownText() const { return LevelName() + " Completed!"; }

    static void Describe(TypeBuilder<MarloxWinLevelWindow>& type);

protected:
    void OnCreated() override;
    Routine ShowingRoutine() override;

private:
    void SendWinAnalytics();
    void OnSubWindowClosed(const std::string& parameter);
};

} // namespace Marlox::UI
