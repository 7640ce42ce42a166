#pragma once

#include "tools/playtest/Driver.h"

#include <span>

// Playing the board with a finger. What cannot be done throws `CommandError`.
namespace Playtest {

/// Where the face of a cube that rests on this cell of the layer in play is on the screen: its middle, or
/// `offset` cells from there.
Vector2 ScreenPointOfCell(Vector2Int cell, Vector2 offset = {});

/// One gesture: down on the first cell, straight on to each of the others as soon as the cubes have caught
/// up, and up. Returns when the cubes rest.
void Drag(Driver& driver, std::span<const Vector2Int> cells);

/// Solves every layer by dragging, and waits for the win. From the menu it first taps the picture, and it
/// turns back a picture that was turned far aside.
void Solve(Driver& driver);

/// Lets a board in play come to rest with every cube on its logical cell, and fails unless each layer's cubes
/// fill its cells one to one and no fixed cube has left its home.
void CheckBoard(Driver& driver);

} // namespace Playtest
