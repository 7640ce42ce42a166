#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ECSGame/locations/ChangeLocationsWindow.h"
#include "toolkit/ui/layout/DisablableLayoutElement.h"

namespace OrvantaTools::ECSGame::Locations {

/// Shows whether the player can move on, and the multipliers of this location and the next. Each part may be
/// absent. Derive from `ChangeLocationIcoOf`.
class ChangeLocationIco : public Component {
public:
    Ref<GameObject> canChangeParent;
    Ref<UI::DisablableLayoutElement> canChangeInLayout;
    Ref<Text> currMultiplier;
    Ref<Text> nextMultiplier;
    Ref<Button> changeLocationButton;

    static void Describe(TypeBuilder<ChangeLocationIco>& type);

protected:
    void OnStarted() override;
    void OnFrame() override { UpdateView(); }
    virtual void UpdateView();
    virtual void OnChangeLocationPressed() = 0;
};

/// An icon whose button opens a `TWindow`.
template <std::derived_from<ChangeLocationsWindow> TWindow>
class ChangeLocationIcoOf : public ChangeLocationIco {
public:
    static void Describe(TypeBuilder<ChangeLocationIcoOf>& type) { type.template Base<ChangeLocationIco>(); }

protected:
    void OnChangeLocationPressed() override { ChangeLocationsWindow::Show<TWindow>(); }
};

} // namespace OrvantaTools::ECSGame::Locations
