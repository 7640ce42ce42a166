#pragma once

#include "engine/ui/controls/Button.h"
#include "game/windows/MarloxWindow.h"

namespace Marlox {

class MarloxRateAppController;

/// One star of a rating.
class RateStar : public Component, public IPointerClickHandler {
public:
    Ref<GameObject> ActiveStar; ///< The lit picture.
    int index = -1;
    /// Raised with `index` when the star is clicked.
    Event<int> eSelected;

    void SetActive(bool lit) { ActiveStar->SetActive(lit); }
    void OnPointerClick(const PointerEvent&) override { eSelected.Raise(index); }

    static void Describe(TypeBuilder<RateStar>& type);
};

namespace UI {

/// Asks for one to five stars. Any rating ends the asking for good, and five stars open the store's page.
class MarloxRateUsWindow : public MarloxWindow {
public:
    std::vector<Ref<RateStar>> stars;
    Ref<Button> rateButton;
    Ref<Button> closeButton;
    Ref<GameObject> hintText; ///< Shown when the player rates without a star.
    int lastIndex = 0;        ///< How many stars are lit.

    static Ref<MarloxRateAppController> RateAppController();

    /// Lights the stars up to and including this one.
    void SetStarActive(int index);
    void Rate();
    void CloseButtonPressed();

    using MarloxWindow::Close;
    /// Only this way of closing counts as a showing.
    void Close(const std::string& parameter) override;

    static void Describe(TypeBuilder<MarloxRateUsWindow>& type);

protected:
    void OnActivated() override;
    void OnStarted() override;
};

} // namespace UI
} // namespace Marlox
