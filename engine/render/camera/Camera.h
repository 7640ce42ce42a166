#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks along its object's +z and fills the whole screen. Its object's scale does not matter.
class Camera final : public Component, public ActiveList<Camera> {
public:
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// On a screen whose width by height is less than this, the view grows in height so as to keep its width.
    float minimumAspect = 0;
    /// Shown where nothing is drawn, unless the scene has a skybox and `showsSkybox` holds.
    Color backgroundColor = Color::black;
    bool showsSkybox = true;
    int cullingMask = -1; ///< One bit for each layer of objects that it draws.
    int depth = 0;        ///< Of several cameras, the one with the greatest depth covers the others.

    /// Raised just before and just after the camera looks at the scene, in every frame in which it is `main`.
    Event<> BeforeRender, AfterRender;

    /// The active camera whose picture is on the screen; empty when there is none.
    static Ref<Camera> main();

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Half the height of the orthographic view, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    /// The height of the perspective view, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }

    Matrix4x4 worldToClip() const;
    // The z of a viewport or screen point is its distance in front of the camera, in world units. The
    // viewport runs from (0, 0) at the bottom left to (1, 1).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    static void Describe(TypeBuilder<Camera>& type);

private:
    void OnActivated() override { JoinActive(); }
    void OnDeactivated() override { LeaveActive(); }
    /// Half the width and height of what is seen at that distance.
    Vector2 HalfViewAt(float distance) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
};

} // namespace Engine
