#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "toolkit/foundation/Toolkit.h"

// Questions about where things are, all in world space.
namespace OrvantaTools::Utils {

/// The smallest box that holds the object's position and the renderers of the active objects from it down.
Bounds GetBoundsWithChildren(Ref<Transform> transform);
/// Whether `pt` is inside the collider or nearer to it than `eps`, which must be above 0.
bool Contains(Ref<Collider> collider, Vector3 pt, float eps);
/// Whether the point falls on the view of `cam`, or of the main camera, edges included. Its depth is not
/// tested, so a point behind the camera can count.
bool IsInsideScreen(Vector3 pos, Ref<Camera> cam = {});

/// Takes away the body's velocity and its spin.
void Stop(Ref<Rigidbody> body);

} // namespace OrvantaTools::Utils
