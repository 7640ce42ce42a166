/*
 * Draws one cube and animates it between cells. Its looks go through one propertyBlock, which is
 * handed to the renderer again after a change, so a new colour keeps the fixed mark and the
 * highlight. Swap moves and lifts hold separate tweens and can run together: a flat move writes x
 * and y while the lift writes z. The logical cell is set apart from the animation, and
 * standsOnItsCell compares the two. Init binds the collider, so it must run before a move or a
 * collider switch.
 */
#include "game/board/Voxel.h"

#include "engine/tween/Tweens.h"
#include "game/board/GameConfig.h"
#include "game/board/VoxelColliderEventProxy.h"
#include "game/board/VoxelModel.h"

#include <numbers>

namespace Marlox {
namespace {

constexpr float vanishedScale = 0.001f;
constexpr float selectSeconds = 0.3f;
constexpr float blinkHalfSeconds = 0.15f;
constexpr float shuffleHalfSeconds = 0.35f;
/// A speed tuned down to nothing must not hold the board for ever.
constexpr float longestSwapSeconds = 10;

/// From 0 up to 1 and back to 0 as `t` goes from 0 to 1.
float Arc(float t) {
    return std::sin(std::numbers::pi_v<float> * t);
}

} // namespace

bool SameColor(Color a, Color b) {
    const Color d = a - b;
    // The limit is on the squared distance, so one channel may differ by about 0.00001. A single
    // step of 1/255 gives about 0.000015 when squared, far above the limit, and counts as another
    // colour.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
}

void Voxel::ShowProperty(std::string_view name, float value) {
    propertyBlock.SetFloat(name, value);
    meshRenderer->SetPropertyBlock(propertyBlock);
}

void Voxel::Init() {
    collider = boxCollider;
    const Ref<VoxelColliderEventProxy> proxy = collider->GetComponent<VoxelColliderEventProxy>();
    proxy->onPressed = [this] { OnColliderPressed(); };
    proxy->onEntered = [this] { OnColliderEntered(); };
    proxy->onReleased = [this] { OnColliderReleased(); };
    SetColor(color);
    SetMaterial(material);
    SetFixed(lockForRandomize);
}

void Voxel::SetFixed(bool fixed) {
    lockForRandomize = fixed;
    ShowProperty("_Fixed", fixed ? 1.f : 0.f);
}

bool Voxel::standsOnItsCell() const {
    // Depth is left out, so a lifted cube still counts. The exact comparison works because PlaceOf
    // gives whole or half units and SwitchTo2 ends on the same steps.
    return !swapStarted_ && Vector2(transform()->localPosition()) == Vector2(PlaceOf(position));
}

bool Voxel::IsProperlyPosition() const {
    // Colour mode relies on colorUnderVoxel, which SetPosition does not update; whoever changes
    // the cell must do so.
    return VoxelModel::instance()->swapByColor ? SameColor(color, colorUnderVoxel) : position == startPos;
}

Vector3 Voxel::PlaceOf(Vector3Int cell) const {
    // Half the picture's size is taken off to centre it: in a 5 by 4 picture, cell (0, 0, 0) rests
    // at (-2.5, -2, -0.5).
    return Vector3(cell) + Vector3(Vector2(modelSize) * -0.5f, restDepth);
}

void Voxel::EnableCollider() {
    touchable_ = true;
    collider->setEnabled(true);
}

void Voxel::DisableCollider() {
    touchable_ = false;
    collider->setEnabled(false);
}

void Voxel::SetColor(Color shown) {
    propertyBlock.SetColor("_Color", shown);
    meshRenderer->SetPropertyBlock(propertyBlock);
}

void Voxel::SetColor(int r, int g, int b) {
    const Vector3 channels = Vector3(r, g, b) / 255.f;
    color = {channels.r, channels.g, channels.b};
    UpdateColor();
}

void Voxel::SetMaterial(Ref<Material> shared) {
    material = shared;
    meshRenderer->sharedMaterial = shared;
    // The home cell and the picture's size are read here, so set both first; a later change shows
    // only after another call.
    propertyBlock.SetVector("_VoxelPos", {startPos.x, startPos.y, modelSize.x, modelSize.y});
    meshRenderer->SetPropertyBlock(propertyBlock);
}

void Voxel::SetStartPosition(Vector3Int cell) {
    startPos = position = cell;
    // Takes the cube's own colour as the picture's colour at its home, so color must be set before
    // this call.
    colorUnderVoxel = color;
}

void Voxel::Validate() {
    if (material)
        SetMaterial(material);
    else if (VoxelModel::instance())
        SetMaterial(VoxelModel::instance()->defaultVoxelMaterial);
    UpdateColor();
}

void Voxel::Show(bool forced) {
    gameObject()->SetActive(true);
    if (forced)
        return;
    meshRenderer->transform()->setLocalScale(Vector3(vanishedScale));
    Tweens::Scale(meshRenderer->transform(), 1, scaleDuration);
}

void Voxel::SetMoving(bool moving) {
    // The end of a move restores touchable_ rather than plain true, so a DisableCollider made
    // during the move holds.
    collider->setEnabled(touchable_ && !moving);
}

void Voxel::ReportSwitch() {
    if (const auto callback = OnSwitchCallback) // A copy, since the callback may clear itself.
        callback(this);
}

Tween Voxel::SwitchTo2(Ref<Voxel> other, bool fromTop, bool fastest, bool saveLiftUpPos,
                       bool liftDownWhenComplete) {
    const GameConfig& config = *GameConfig::instance();
    // A speed of 4 gives 0.25 s, while 0.05 would give 20 s and is cut to 10.
    const float seconds =
        std::min(1 / (fastest ? config.primaryVoxelSpeed : config.secondaryVoxelSpeed), longestSwapSeconds);
    const Vector3 start = transform()->localPosition();
    // Snaps to half units, the steps PlaceOf uses, in case the other cube is slightly off its
    // cell: -0.47 becomes -0.5.
    const Vector3 target(glm::round(Vector2(other->transform()->localPosition()) * 2.f) / 2.f, restDepth);

    swapStarted_ = true;
    SetMoving(true);
    ShowTrail(!fromTop);
    moveTween.Kill();
    // From the top, the depth goes to restDepth with an arc towards smaller z: starting at -0.5
    // with parabolaLength 1, it is -1.5 half-way.
    moveTween = Tweens::Progress(this, seconds, [=, this](float t) {
        // A flat move leaves the depth to the lift that runs beside it.
        const float depth = fromTop ? start.z + t * (restDepth - start.z) - Arc(t) * parabolaLength
                                    : transform()->localPosition().z;
        transform()->setLocalPosition({Vector2(Lerp(start, target, t)), depth});
    });
    return moveTween.SetEase(fromTop ? scaleEase : Ease::Linear).OnComplete([=, this] {
        const bool keepDepth = saveLiftUpPos && !fromTop;
        transform()->setLocalPosition(
            {Vector2(target), keepDepth ? transform()->localPosition().z : restDepth});
        // Cleared before the report, so a callback that asks standsOnItsCell finds the move over.
        // The lowering starts after the report.
        swapStarted_ = false;
        SetMoving(false);
        ShowTrail(false);
        ReportSwitch();
        if (liftDownWhenComplete && !fromTop)
            LiftDown();
    });
}

void Voxel::SwitchTo(Ref<Voxel> other) {
    // A lift still running on this transform would write z against the arc.
    Tweens::KillAll(transform());
    const Vector3 start = transform()->localPosition(), end = other->transform()->localPosition();
    const Vector3 direction = Normalized(end - start);
    // At right angles to the path. A cube going from (0, 0) to (2, 0) passes (1, 1) half-way; one
    // going back has the opposite side and passes (1, -1), so the two do not run through each
    // other.
    const Vector2 side(-direction.y, direction.x);

    SetMoving(true);
    ShowTrail(glm::distance(start, end) >= std::abs(trailMinDistance));
    const Tween move = Tweens::Progress(transform(), scaleDuration, [=, this](float t) {
        transform()->setLocalPosition(
            {Vector2(Lerp(start, end, t)) + side * Arc(t), start.z - Arc(t) * parabolaLength});
    });
    move.SetOwner(this).SetEase(scaleEase).OnComplete([this] {
        ShowTrail(false);
        SetMoving(false);
        ReportSwitch();
    });
}

void Voxel::Select() {
    selected_ = true;
    selectFrame->gameObject()->SetActive(true);
    // A fade-out still running would switch the frame off at its end, although the cube is
    // selected again.
    fadeSelectTween.Kill();
    fadeSelectTween = Tweens::Fade(selectFrame, 1, selectSeconds);
}

void Voxel::Deselect() {
    selected_ = false;
    fadeSelectTween.Kill();
    fadeSelectTween = Tweens::Fade(selectFrame, 0, selectSeconds).OnComplete([frame = selectFrame] {
        frame->gameObject()->SetActive(false);
    });
}

void Voxel::LiftUp(float liftValue) {
    isLiftedfUp = true;
    liftTween.Kill();
    liftTween = Tweens::LocalMoveZ(transform(), liftValue, liftUpDuration);
}

void Voxel::LiftDown(std::function<void()> callback) {
    isLiftedfUp = false;
    liftTween.Kill();
    liftTween = Tweens::LocalMoveZ(transform(), restDepth, liftUpDuration).OnComplete(std::move(callback));
}

void Voxel::Blink() {
    const auto glow = [this](float from, float to) {
        const auto show = [this](float alpha) { ShowProperty("_EmissionColorAlpha", alpha); };
        return Tweens::Between(this, from, to, blinkHalfSeconds, show).SetEase(Ease::OutSine);
    };
    blinkTween.Kill();
    blinkTween = Tweens::NewSequence(this).Append(glow(0, 1)).Append(glow(1, 0));
}

void Voxel::Blink(Color tint) {
    const float seconds = GameConfig::instance()->wrongSideVoxelColorizeDurtaion;
    // One pass to the tint and one back, so the whole takes twice this time. SetColor(Color)
    // leaves the color field alone, so the last step shows the cube's own colour.
    Tweens::Progress(this, seconds, [=, this](float t) {
        SetColor(Lerp(color, tint, t));
    }).SetLoops(2, LoopType::Yoyo);
}

void Voxel::BeginHighlight() {
    hightlightTween.Kill();
    hightlightTween = Tweens::Progress(this, highlightDuration, [this](float t) {
                          ShowProperty("_HighlightOffset", t);
                      }).SetEase(highlightInEase);
}

void Voxel::BeginShuffle() {
    if (lockForRandomize)
        return;
    const auto scale = [this](float to) {
        return Tweens::Scale(meshRenderer->transform(), to, shuffleHalfSeconds).SetEase(Ease::OutSine);
    };
    // The jump is made at the smallest size, where it is hardly seen. Shrinking and growing take
    // 0.35 s each.
    scale(vanishedScale).SetOwner(this).OnComplete([=, this] {
        // After a pause the layer takes presses before every row has jumped; a cube in play stays where it
        // is.
        if (!swapStarted_ && !standsOnItsCell())
            BackToDestinationPosition();
        scale(1);
    });
}

void Voxel::Describe(TypeBuilder<Voxel>& type) {
    type.Field("modelContainer", &Voxel::modelContainer)
        .Field("meshRenderer", &Voxel::meshRenderer)
        .Field("trailRenderer", &Voxel::trailRenderer)
        .Field("selectFrame", &Voxel::selectFrame)
        .Field("boxCollider", &Voxel::boxCollider)
        .Field("color", &Voxel::color)
        .Field("startPos", &Voxel::startPos)
        .Field("position", &Voxel::position)
        .Field("modelSize", &Voxel::modelSize)
        .Field("moveDuration", &Voxel::moveDuration)
        .Field("moveFromTopDuration", &Voxel::moveFromTopDuration)
        .Field("liftUpDuration", &Voxel::liftUpDuration)
        .Field("scaleDuration", &Voxel::scaleDuration)
        .Field("parabolaLength", &Voxel::parabolaLength)
        .Field("scaleEase", &Voxel::scaleEase)
        .Field("trailMinDistance", &Voxel::trailMinDistance)
        .Field("highlightDuration", &Voxel::highlightDuration)
        .Field("highlightInEase", &Voxel::highlightInEase)
        .Field("blinkDuration", &Voxel::blinkDuration)
        .Field("material", &Voxel::material)
        .Field("lockForRandomize", &Voxel::lockForRandomize)
        .Field("colorUnderVoxel", &Voxel::colorUnderVoxel)
        .Field("canBeUnselect", &Voxel::canBeUnselect);
}

} // namespace Marlox
