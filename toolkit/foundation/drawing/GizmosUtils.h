#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "toolkit/foundation/Toolkit.h"

/// Shapes in world space for the engine's `Gizmos`.
namespace OrvantaTools::GizmosUtils {

void DrawCube(Vector3 pos, Vector3 size, Quaternion rotation, Color col, bool wire = false);
void DrawCube(Vector3 pos, Vector3 size, Color col, bool wire = false);
void DrawWireCube(Vector3 pos, Vector3 size, Color col);
void DrawSphere(Vector3 pos, float radius, Color col);
/// A solid bar with a square cross-section.
void DrawLine(Vector3 pt1, Vector3 pt2, float width, Color col);

} // namespace OrvantaTools::GizmosUtils
