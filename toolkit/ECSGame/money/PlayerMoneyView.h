#pragma once

#include "toolkit/ECSGame/money/PlayerCurrencyView.h"

namespace OrvantaTools::ECSGame::Player::Money {

/// The counter of the player's soft money, with a line for the income rate.
class PlayerMoneyView : public PlayerCurrencyView {
public:
    Ref<Text> income; ///< May be absent.
    bool dollarSign = true;

    /// The one created last.
    static Ref<PlayerMoneyView> instance() { return typedInstance_; }

    double realValue() const override;
    double realIncome() const;
    double shownIncome() const { return shownIncome_; }

    using PlayerCurrencyView::Show;
    void Show(double shownValue, double shownIncome);
    void ShowValue(double shownValue) override;
    virtual void ShowIncome(double shownIncome);

    static void Describe(TypeBuilder<PlayerMoneyView>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Ref<PlayerMoneyView> typedInstance_;

    double shownIncome_ = 0;
};

} // namespace OrvantaTools::ECSGame::Player::Money
