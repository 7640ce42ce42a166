/*
 * Carries out the debug commands by passing them to the game's shared objects, which are looked up
 * anew at each call.
 */
#include "toolkit/debug/pages/GameCommands.h"

#include "toolkit/ECSGame/DataMigration/Serialization.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/foundation/settings/DebugSettings.h"
#include "toolkit/ui/windows/Windows.h"

namespace OrvantaTools::DebugTools {

void GameCommands::ResetWorld() {
    // Null names no window to spare, so all of them close before the world behind them is reset.
    UI::Windows::CloseAllBut(nullptr);
    ECSGame::GameRoot::instance()->ResetWorld();
}

void GameCommands::EmailSave() {
    ECSGame::Serialization::SendSaveToDeveloper("from debug panel");
}

void GameCommands::MultiplyMoney(double multiplier) {
    // A factor below one reduces the money: 0.1 turns 500 into 50, so one command serves both
    // multiplying and dividing.
    ECSGame::GameRoot::instance()->Get<ECSGame::Player::Money::PlayerMoneyController>()->DebugMultiply(
        multiplier);
}

void GameCommands::SetTimeSpeed(float speed) {
    DebugSettings::instance()->setTimeSpeed(speed);
}

} // namespace OrvantaTools::DebugTools
