#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI::UIUtils {

/// The root canvas of the nearest canvas at or above `transform`. Throws `NullReferenceError` without one.
Ref<Canvas> GetRootCanvas(Ref<Transform> transform);
/// The camera for that canvas. Canvases have none of their own, so it is the main one.
Ref<Camera> GetUICamera(Ref<Transform> transform);

float GetAlpha(Ref<Graphic> graphic);
void SetAlpha(Ref<Graphic> graphic, float alpha);

} // namespace OrvantaTools::UI::UIUtils
