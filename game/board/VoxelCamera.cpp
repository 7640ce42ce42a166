/*
 * Turns touches into camera zoom and pan, frame by frame while a model is unfinished. touchList
 * holds at most two fingers: one pans while isZooming() holds, two pinch. The list is brought up
 * to date first, and then TryDrag and TryZoom read it. The zoom is kept in currentValue, from 0 to
 * 1, which also sets how far the camera may leave the centre; pan and pinch both place it through
 * PlaceWithinLimits. Pairs of flags let each zoom hint be dismissed once, after it was shown.
 */
#include "game/board/VoxelCamera.h"

#include "engine/tween/Tweens.h"
#include "game/board/GameConfig.h"
#include "game/board/VoxelModel.h"
#include "game/board/ZoomTutorial.h"

namespace Marlox {
namespace {

constexpr float zoomOutSeconds = 0.8f;
constexpr float hintDelaySeconds = 3;
const Vector2 offScreen(-100, -100);

Vector3 Meet(const Ray& ray, const Plane& plane) {
    // A ray that misses the plane yields its own starting point.
    return ray.GetPoint(plane.Intersect(ray).value_or(0));
}

} // namespace

void VoxelCamera::OnCreated() {
    instance_ = this;
    camera = GetComponent<Camera>();
    startPos = transform()->position();
    startOrthoSize = camera->orthographicSize();
    for (const Ref<Image> marker : touchPoints)
        marker->gameObject()->SetActive(GameConfig::instance()->showTouches);
    CalcUnitPerPixel();
}

void VoxelCamera::OnFrame() {
    if (VoxelModel::instance() && !VoxelModel::instance()->isComplete())
        UpdateTouches();
    else
        ForgetTouches();
}

// A finger still down afterwards is ignored until it is pressed anew, since only a touch that has
// just begun is added. Going through RemoveTouch also moves the markers off the screen.
void VoxelCamera::ForgetTouches() {
    while (!touchList.empty())
        RemoveTouch(touchList.back().id);
    panning_ = false;
}

void VoxelCamera::UpdateTouches() {
    if (canZoom) {
        for (const TouchPoint& touch : Input::touches()) {
            if (touch.lifted())
                RemoveTouch(touch.fingerId);
            else if (touch.phase != TouchPhase::Began)
                UpdateTouch(touch.fingerId, touch.position, touch.phase);
            else if (!TouchAvailable(touch.fingerId))
                AddTouch(touch.fingerId, touch.position, touch.phase);
        }
        TryDrag();
        TryZoom();
    }
    if (Input::WasPressed(Key::Z))
        ZoomOut();
}

bool VoxelCamera::TouchAvailable(int id) const {
    // True when the finger is already tracked, so UpdateTouches adds a finger only when this is
    // false.
    return std::ranges::find(touchList, id, &TouchInfo::id) != touchList.end();
}

void VoxelCamera::AddTouch(int id, Vector2 position, TouchPhase phase, bool isDebug) {
    // A third finger stays ignored until it is pressed again, as UpdateTouch finds no entry for
    // it.
    if (TouchCount() == 2)
        return;
    if (isDebug)
        PlaceMarker(touchList.size(), position);
    touchList.push_back({id, position, position, isDebug, phase});
    if (TouchCount() == 2)
        BeginPinch();
}

void VoxelCamera::RemoveTouch(int id) {
    const auto touch = std::ranges::find(touchList, id, &TouchInfo::id);
    if (touch == touchList.end())
        return;
    // The marker's slot is the touch's index, so it must be worked out before the erase.
    PlaceMarker(touch - touchList.begin(), offScreen);
    touchList.erase(touch);
    pinching_ = false;
}

void VoxelCamera::UpdateTouch(int id, Vector2 position, TouchPhase phase) {
    const auto touch = std::ranges::find(touchList, id, &TouchInfo::id);
    if (touch == touchList.end())
        return;
    touch->position = position;
    touch->touchPhase = phase;
    if (TouchCount() == 2)
        PlaceMarker(touch - touchList.begin(), position);
}

void VoxelCamera::PlaceMarker(std::size_t slot, Vector2 screenPoint) {
    if (slot < touchPoints.size() && touchPoints[slot])
        touchPoints[slot]->transform()->setPosition({screenPoint, 0});
}

void VoxelCamera::BeginPinch() {
    pinching_ = true;
    startValue = currentValue;
    const Vector3 forward = transform()->forward();
    const Vector3 ahead = forward * GameConfig::instance()->maxZoom;
    const Ray ray = camera->ScreenPointToRay((touchList.at(0).position + touchList.at(1).position) / 2.f);
    // With a camera that looks along z and a maxZoom of 5, the ray between the fingers is met 5
    // beyond startPos, and the target lies 5 further on.
    endPos = Meet(ray, {forward, startPos + ahead}) + ahead;
}

void VoxelCamera::TryZoom() {
    if (TouchCount() != 2)
        return;
    const float spread = glm::distance(touchList[0].position, touchList[1].position) -
                         glm::distance(touchList[0].startPosition, touchList[1].startPosition);
    // Counted from the value at the start of the pinch: with startValue 0.2, a spread of 100
    // pixels and a combined factor of 0.002 give 0.4.
    const float value = Clamp01(startValue + spread * pinchSpeed * GameConfig::instance()->pinchMult);
    // currentValue takes the new value before the camera moves, because PlaceWithinLimits reads
    // it; only the difference is passed on.
    UpdateZoom(value - std::exchange(currentValue, value));
    CalcUnitPerPixel();
}

void VoxelCamera::UpdateZoom(float delta) {
    Vector3 position = transform()->position();
    if (GameConfig::instance()->cameraIsOrtho) {
        AdvanceHints(delta > 0);
        position = MoveTowards(position, delta > 0 ? endPos : startPos, test * std::abs(delta));
        camera->setOrthographicSize(camera->orthographicSize() + test * delta * orthoZoomKoef);
    }
    PlaceWithinLimits(position);
}

void VoxelCamera::AdvanceHints(bool zoomingIn) {
    // The hint must have appeared before a zoom can dismiss it, and the exchange lets that happen
    // once.
    if (zoomingIn && zoomInTutorialWasShowed && !std::exchange(zoomInTutorialWasHided, true)) {
        ZoomTutorial::instance()->HideZoomInTutorial();
        Tweens::DelayedCall(this, hintDelaySeconds, [this] {
            zoomOutTutorialWasShowed = true;
            ZoomTutorial::instance()->ShowZoomOutTutorial();
        });
    }
    if (!zoomingIn && zoomOutTutorialWasShowed && !std::exchange(zoomOutTutorialWasHided, true))
        ZoomTutorial::instance()->HideZoomOutTutorial();
}

void VoxelCamera::TryDrag() {
    if (TouchCount() != 1) {
        panning_ = false;
    } else if (const TouchInfo& touch = touchList.front(); isZooming() && panning_) {
        // The camera moves against the finger, measured from where the pan began: 100 pixels to
        // the right at 0.01 units per pixel put it 1 unit to the left.
        PlaceWithinLimits(dragStartPos -
                          Vector3((touch.position - touch.startPosition) * Vector2(unitsPerPixel), 0));
    } else if (isZooming() && touch.touchPhase == TouchPhase::Began && !PointerIsOnCube()) {
        panning_ = true;
        dragStartPos = transform()->position();
    }
}

void VoxelCamera::PlaceWithinLimits(Vector3 position) {
    // At zoom 0 the camera is held at x and y 0; with a limit of 4 and a zoom of 0.5 it may go 2
    // units each way. Depth is not limited.
    const Vector2 reach = glm::max(dragLimits * currentValue, 0.f);
    // A tuning that is not a number must not lose the camera for good.
    if (!glm::any(glm::isnan(position)))
        transform()->setPosition({glm::clamp(Vector2(position), -reach, reach), position.z});
}

void VoxelCamera::ZoomOut() {
    Tweens::Move(transform(), startPos, zoomOutSeconds);
    Tweens::Property(camera, &Camera::orthographicSize, &Camera::setOrthographicSize, startOrthoSize,
                     zoomOutSeconds);
}

void VoxelCamera::BeginShowTutorial() {
    Tweens::DelayedCall(this, hintDelaySeconds, [this] {
        // Set when the hint appears, not when it is asked for, so a zoom made during the delay
        // does not dismiss it.
        zoomInTutorialWasShowed = true;
        ZoomTutorial::instance()->ShowZoomInTutorial();
    });
}

Vector3 VoxelCamera::GetDragPos(Vector2 screenPoint) const {
    return Meet(camera->ScreenPointToRay(screenPoint), dragPlane);
}

void VoxelCamera::Describe(TypeBuilder<VoxelCamera>& type) {
    type.Field("touchPoints", &VoxelCamera::touchPoints)
        .Field("canZoom", &VoxelCamera::canZoom)
        .Field("pinchSpeed", &VoxelCamera::pinchSpeed)
        .Field("test", &VoxelCamera::test)
        .Field("orthoZoomKoef", &VoxelCamera::orthoZoomKoef)
        .Field("dragThreshold", &VoxelCamera::dragThreshold)
        .Property("TouchCount", &VoxelCamera::TouchCount)
        .Property("isZooming", &VoxelCamera::isZooming);
    type.Field("currentValue", &VoxelCamera::currentValue).Private().Marked(NonSerialized());
}

} // namespace Marlox
