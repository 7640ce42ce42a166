#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "toolkit/foundation/Toolkit.h"

/// Call points for debug line drawing. The running game draws nothing for them.
namespace OrvantaTools::DebugDrawUtils {

inline void DrawBox(Vector3 /*pos*/, Vector3 /*size*/, Vector3 /*normal*/, Vector3 /*up*/, Color /*col*/) {}
inline void DrawCross(Vector3 /*pos*/, float /*size*/, Color /*col*/, float /*duration*/ = 0) {}
inline void DrawCircle(Vector3 /*pos*/, Vector3 /*normal*/, float /*radius*/, Color /*col*/,
                       float /*sectionLength*/ = 1, int /*minSections*/ = 6, float /*duraiton*/ = 0) {}

} // namespace OrvantaTools::DebugDrawUtils
