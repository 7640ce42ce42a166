#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/tweens/TweenInTime.h"

#include <string>

namespace OrvantaTools::ECSGame::Player::Money {

/// A counter that chases the real amount of a currency, on game time.
class PlayerCurrencyView : public Component {
public:
    Ref<Text> money;
    /// How many times the larger of the two amounts the counter covers in a second.
    float addSpeed = 10;
    Ref<UI::TweenInTime> moneyIcoTween; ///< On the currency's icon.

    /// The one created last.
    static Ref<PlayerCurrencyView> instance() { return instance_; }

    double shownValue() const { return shownValue_; }
    virtual double realValue() const = 0;
    void Show(double shownValue);
    /// Writes the label and nothing else.
    virtual void ShowValue(double shownValue);
    /// Answers a coin that has landed.
    virtual void Bump();

    static std::string ToShownMoney(double amount, bool dollarSign);

    static void Describe(TypeBuilder<PlayerCurrencyView>& type);

protected:
    void OnCreated() override { instance_ = this; }
    void OnFrame() override;
    /// Where a counter stands after this step.
    double Chase(double shown, double real) const;

private:
    static inline Ref<PlayerCurrencyView> instance_;

    double shownValue_ = 0;
};

/// The counter of a currency that has no account yet.
class HardCurrencyView : public PlayerCurrencyView {
public:
    Ref<UI::TweenInTime> notEnoughTween;

    double realValue() const override { return -1; }

    static void Describe(TypeBuilder<HardCurrencyView>& type);
};

} // namespace OrvantaTools::ECSGame::Player::Money
