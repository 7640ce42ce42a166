#pragma once

/// The texts with which the game's windows close.
namespace Marlox::UI::CloseParameters {

// The main menu
inline constexpr const char* play = "play";
inline constexpr const char* skins = "skins";

// The win and lose screens
inline constexpr const char* next = "next";
inline constexpr const char* skip = "skip";
inline constexpr const char* restart = "restart";

// The sub-windows of the win screen
inline constexpr const char* rewardMultiplied = "reward_xCoins";
inline constexpr const char* rewardTaken = "reward_next";
inline constexpr const char* rewardRestart = "reward_restart";
inline constexpr const char* progressionEnded = "progression_ended";

// An offer
inline constexpr const char* decline = "decline";

} // namespace Marlox::UI::CloseParameters
