#pragma once

#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "game/Game.h"

#include <vector>

namespace Marlox {

/// Lets two fingers zoom an orthographic camera into the picture and one finger pan the zoomed view. It sits
/// on the camera's object, and must exist even while it is disabled, because the board asks it about fingers.
class VoxelCamera : public Component {
public:
    struct TouchInfo {
        int id = 0;
        Vector2 position;
        Vector2 startPosition;
        bool isDebug = false;
        TouchPhase touchPhase = TouchPhase::Began;
    };

    static Ref<VoxelCamera> insatcne() { return instance_; }

    std::vector<Ref<Image>> touchPoints; ///< A marker for each of the two fingers.
    bool canZoom = false;
    float pinchSpeed = 0.1f; ///< Zoom value a pixel of spread.
    float test = 0.1f;       ///< World units of travel, and of orthographic size, from no zoom to full zoom.
    float orthoZoomKoef = 1; ///< A factor on the change of size; negative, so that spreading zooms in.
    float dragThreshold = 3;

    /// The tracked fingers: at most two.
    int TouchCount() const { return static_cast<int>(touchList.size()); }
    bool TouchAvailable(int id) const;
    bool isZooming() const { return currentValue > 0; }
    bool isPinchBeginned() const { return pinching_; }
    bool isDragBeginned() const { return panning_; }

    /// How far the camera may leave the middle at full zoom.
    void SetDragLimits(float x, float y) { dragLimits = {x, y}; }
    /// Takes the camera home. The zoom value stays.
    void ZoomOut();
    /// Shows the zoom-in hint after a while.
    void BeginShowTutorial();
    /// Where the ray through a screen point meets the picture's plane.
    Vector3 GetDragPos(Vector2 screenPoint) const;
    void CalcUnitPerPixel() { unitsPerPixel = GetDragPos({1, 1}) - GetDragPos({0, 0}); }

    void UpdateTouches();
    void AddTouch(int id, Vector2 position, TouchPhase phase, bool isDebug = false);
    void RemoveTouch(int id);
    void UpdateTouch(int id, Vector2 position, TouchPhase phase);
    void BeginPinch();
    void TryZoom();
    void UpdateZoom(float delta);
    void TryDrag();

    static void Describe(TypeBuilder<VoxelCamera>& type);

protected:
    void OnCreated() override;
    void OnDeactivated() override { ForgetTouches(); }

private:
    void OnFrame() override;

    /// Fingers that lift while nobody looks would otherwise stay down for ever and lock the board.
    void ForgetTouches();
    void PlaceMarker(std::size_t slot, Vector2 screenPoint);
    void PlaceWithinLimits(Vector3 position);
    void AdvanceHints(bool zoomingIn);

    static inline Ref<VoxelCamera> instance_;
    Ref<Camera> camera;
    std::vector<TouchInfo> touchList;
    Vector3 startPos; ///< Home.
    float startOrthoSize = 0;
    Vector3 endPos;         ///< Where this pinch zooms to.
    float currentValue = 0; ///< The zoom value, from 0 to 1.
    float startValue = 0;
    bool zoomInTutorialWasShowed = false;
    bool zoomInTutorialWasHided = false;
    bool zoomOutTutorialWasShowed = false;
    bool zoomOutTutorialWasHided = false;
    Vector3 dragStartPos;
    Plane dragPlane;
    Vector3 unitsPerPixel;
    Vector2 dragLimits;
    bool pinching_ = false;
    bool panning_ = false;
};

} // namespace Marlox
