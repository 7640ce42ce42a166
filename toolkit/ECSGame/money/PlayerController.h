/*
 * Declares the tag that identifies the player's entity and the controller that creates that entity
 * and looks it up.
 */
#pragma once

#include "toolkit/ECSGame/Controller.h"

namespace OrvantaTools::ECSGame::Player {

/// Marks the one player entity.
struct IsPlayer {
    bool ignored = false;

    static void Describe(TypeBuilder<IsPlayer>& type);
};

class PlayerController : public Controller {
public:
    static Entity entity();

    void InitDefault() override;
};

} // namespace OrvantaTools::ECSGame::Player
