#pragma once

#include "engine/ui/controls/Button.h"
#include "game/windows/MarloxWindow.h"

namespace Marlox::UI {

/// An offer to accept or decline. What accepting gives is up to a subclass.
class MarloxOfferWindow : public MarloxWindow {
public:
    Ref<Button> _acceptBtn;
    Ref<Button> _noThanksBtn;

    virtual void OnAcceptClick() {}
    virtual void OnNoThanksClick();

    static void Describe(TypeBuilder<MarloxOfferWindow>& type);

protected:
    void OnCreated() override;
    Routine ShowingRoutine() override;
};

} // namespace Marlox::UI
