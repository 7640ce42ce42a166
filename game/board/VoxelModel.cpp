/*
 * Runs one level from its opening to the win. OnStarted prepares the layers and hides those after
 * the first. Each layer then reports through the callback set in BindCompletion, and LayerComplete
 * either reveals the next layer or ends in ModelComplete; activeLayer is the progress these steps
 * share. Each frame also follows a drag on empty space that turns the picture, while a timer that
 * rearms itself asks the layers for hints. The remaining methods build layers and set materials
 * for authoring.
 */
#include "game/board/VoxelModel.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/WorldText.h"
#include "engine/ui/events/EventSystem.h"
#include "game/board/GameConfig.h"
#include "game/board/Pulse.h"
#include "game/board/VoxelCamera.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "toolkit/ui/haptics/Haptic.h"

#include <fmt/format.h>

#include <map>

namespace Marlox {
namespace {

const Vector3 displayAngles(14.5f, -16.4f, 0);
// Degrees either side of zero: x limits the tilt that a vertical drag gives, y the turn of a
// horizontal one.
const Vector2 turnLimits(25, 35);
constexpr float wrongSideFadeSeconds = 0.4f;
constexpr float symmetryLineFadeSeconds = 0.7f;

// A layer without cubes counts as visible, so ShowLastLayer passes over it.
bool AllVisible(Ref<VoxelModelLayer> layer) {
    return std::ranges::all_of(layer->voxels, &Voxel::IsVisible);
}

} // namespace

bool PointerIsOnCube() {
    const auto hit = Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()));
    return hit && hit->collider->GetComponentInParent<Voxel>();
}

void VoxelModel::OnCreated() {
    instance_ = this;
    prevApplyMaterialToAllVoxels = applyMaterialToAllVoxels;
    voxels = GetComponentsInChildren<Voxel>(true);
    transform()->setRotation({});
}

void VoxelModel::OnStarted() {
    const GameConfig& config = *GameConfig::instance();
    transform()->setEulerAngles(displayAngles);
    if (VoxelCamera::insatcne()) {
        // Half the picture's size less one unit: 20 cells at scale 1 give 10 - 1 = 9.
        const Vector2 limits = Vector2(modelSize) * 0.5f * transform()->localScale().x - 1.f;
        VoxelCamera::insatcne()->SetDragLimits(limits.x, limits.y);
    }
    for (const Ref<VoxelModelLayer> layer : voxelLayers) {
        layer->Init();
        BindCompletion(*layer);
    }
    if (randomizeVoxels)
        RandomizeVoxels(config.useManualRandomCount ? config.manualRandomCount : randomVoxelCount);
    HideLayers();
    if (useHallucination) {
        config.hallucinationMaterial->properties.SetFloat("_RotationSpeed", config.hallutinationSpeed);
        ApplyMaterialToAllVoxels(config.hallucinationMaterial);
    }
}

void VoxelModel::BindCompletion(VoxelModelLayer& layer) {
    // Assigning replaces an earlier callback, so a layer bound in CreateLayers and again in
    // OnStarted still reports once.
    layer.OnComplete = [model = Ref(this)] { model->LayerComplete(); };
}

void VoxelModel::OnFrame() {
    FollowTurningDrag();
    // The key steps on without completing the layer, and may push activeLayer past the last one.
    if (Input::WasPressed(Key::Space))
        ShowNextLayer();
    if (Input::WasPressed(Key::H))
        BeginHighlight();
}

void VoxelModel::FollowTurningDrag() {
    const Ref<VoxelCamera> camera = VoxelCamera::insatcne();
    const Vector2 pointer = Input::mousePosition();
    // Without a camera component the picture does not turn at all.
    const bool cameraHasThePointer =
        !camera || camera->isPinchBeginned() || camera->isDragBeginned() || camera->isZooming();
    // Clearing both flags means that a turn interrupted by a pinch, a pan or a zoom does not carry
    // on by itself; a press has to be accepted again first.
    if (cameraHasThePointer || Input::mouseReleased()) {
        isCameraDragBeginned = isDragging = false;
    } else if (!isCameraDragBeginned) {
        // A press on a window belongs to that window.
        isCameraDragBeginned = Input::mousePressed() && !EventSystem::IsPointerOverUI() && !PointerIsOnCube();
        if (isCameraDragBeginned)
            MeasureTurnFromHere();
    } else if (canRotate && glm::distance(pointer, dragStartPos) >
                                static_cast<float>(GameConfig::instance()->dragThreshold)) {
        // The first crossing of the threshold takes new starting values, so the turn in that frame
        // is zero.
        if (!std::exchange(isDragging, true))
            MeasureTurnFromHere();
        const Vector2 turn = (pointer - dragStartPos) * rotationSpeed;
        // Vertical travel tilts about x and horizontal travel turns about y, with its sign
        // reversed. At a speed of 0.1, 50 pixels right and 20 up from (14.5, -16.4) give (16.5,
        // -21.4).
        const Vector2 angles =
            glm::clamp(Vector2(startEuler) + Vector2(turn.y, -turn.x), -turnLimits, turnLimits);
        transform()->setLocalEulerAngles({angles, startEuler.z});
    }
}

void VoxelModel::MeasureTurnFromHere() {
    dragStartPos = Input::mousePosition();
    startEuler = transform()->eulerAngles();
    // Angles may come back as 0 to 360, while the clamp works around zero. Without this, 343.6
    // would be cut to 35 instead of being read as -16.4.
    for (float* angle : {&startEuler.x, &startEuler.y})
        if (*angle > 180)
            *angle -= 360;
}

// With three layers and activeLayer at 3 the index stays 2; a model without layers gives null.
Ref<VoxelModelLayer> VoxelModel::layerInPlay() const {
    return voxelLayers.empty() ? nullptr
                               : voxelLayers[std::min<std::size_t>(activeLayer, voxelLayers.size() - 1)];
}

std::vector<Ref<Voxel>> VoxelModel::GetUnproperlyVoxels() const {
    std::vector<Ref<Voxel>> misplaced;
    std::ranges::remove_copy_if(voxels, std::back_inserter(misplaced), &Voxel::IsProperlyPosition);
    return misplaced;
}

void VoxelModel::BeginSwapModel() {
    // Either branch must unlock the layers, which refuse presses while canBeSwap is false: the
    // shuffle does so when its jumps are over, SkipShuffle at once.
    if (GameConfig::instance()->shuffleOnStart)
        BeginShuffle();
    else // The setting may have been switched off after the layers locked themselves.
        std::ranges::for_each(voxelLayers, &VoxelModelLayer::SkipShuffle);
}

void VoxelModel::BeginShuffle() {
    std::ranges::for_each(voxelLayers, &VoxelModelLayer::BeginShuffle);
    Tweens::DelayedCall(this, static_cast<float>(GameConfig::instance()->highlightDelay),
                        [this] { HintAndRepeat(); });
}

void VoxelModel::BeginHighlightTimer(bool isRepeatDelay) {
    const GameConfig& config = *GameConfig::instance();
    const int seconds = isRepeatDelay ? config.highlightDelayRepeat : config.highlightDelay;
    // Killing the pending call keeps one countdown on this tween, and each swap pushes it back
    // because TakeStep calls here.
    highlightTween.Kill();
    highlightTween = Tweens::DelayedCall(this, static_cast<float>(seconds), [this] { HintAndRepeat(); });
}

void VoxelModel::HintAndRepeat() {
    BeginHighlight();
    BeginHighlightTimer(true);
}

void VoxelModel::BeginHighlight() {
    std::ranges::for_each(voxelLayers, &VoxelModelLayer::BeginHighlight);
}

void VoxelModel::ShowWrongSide() {
    const Ref<WorldText> label = MarloxCoreGameManager::instance()->wrongSideText;
    // An active label means that the last answer is still showing; the sequence switches it off at
    // its end, which lets the next answer through.
    if (label->gameObject()->activeSelf())
        return;
    label->setColor(label->color().WithAlpha(0));
    label->gameObject()->SetActive(true);
    // The label outlives the level, so its fade belongs to it and runs to the end.
    Tweens::NewSequence(label)
        .Append(Tweens::Fade(label, 1, wrongSideFadeSeconds))
        .AppendInterval(GameConfig::instance()->wrongSideTextAppearDelay)
        .Append(Tweens::Fade(label, 0, wrongSideFadeSeconds))
        .OnComplete([label] { label->gameObject()->SetActive(false); });
    std::ranges::for_each(voxelLayers, &VoxelModelLayer::BlinkVoxels);
}

void VoxelModel::LayerComplete() {
    if (activeLayer + 1 >= std::ssize(voxelLayers)) {
        ModelComplete();
        return;
    }
    // activeLayer moves on only after the pulse, so layerInPlay still gives the finished layer
    // here.
    layerInPlay()->DoScale([this] { ShowNextLayer(); });
    Haptic::Vibrate(HapticType::Medium);
}

void VoxelModel::ShowNextLayer() {
    if (++activeLayer < std::ssize(voxelLayers))
        layerInPlay()->Show(false);
}

void VoxelModel::ModelComplete() {
    if (std::exchange(complete_, true))
        return;
    Haptic::Vibrate(HapticType::Heavy);
    if (GameConfig::instance()->useCameraZoom && GameConfig::instance()->cameraIsOrtho &&
        VoxelCamera::insatcne())
        VoxelCamera::insatcne()->ZoomOut();
    if (symmetryLine)
        Tweens::Between(symmetryLine, Color::white, Color::clear, symmetryLineFadeSeconds,
                        [line = symmetryLine](Color color) { line->startColor = line->endColor = color; });
    // The pulse is based on the model's present scale, which need not be 1, and the win waits
    // until it is over.
    Pulse(transform(), transform()->localScale().x).OnComplete([] {
        MarloxCoreGameManager::instance()->DoWin();
    });
}

void VoxelModel::RandomizeVoxels(int count) {
    activeLayer = 0;
    // Each layer gets the full count; it is not shared out among them.
    for (const Ref<VoxelModelLayer> layer : voxelLayers)
        layer->RandomizeVoxels(randomizeByPair, count);
}

void VoxelModel::HideLayers() {
    activeLayer = 0;
    for (std::size_t i = 1; i < voxelLayers.size(); ++i)
        voxelLayers[i]->Hide();
}

void VoxelModel::ApplyMaterialToAllVoxels(Ref<Material> material) {
    for (const Ref<VoxelModelLayer> layer : voxelLayers)
        layer->SetVoxelsMaterial(material);
}

void VoxelModel::CreateLayers() {
    voxels = GetComponentsInChildren<Voxel>(true);
    // The greater order puts the largest z first: depths 0, 2, 1, 1 become three layers, for 2, 1
    // and 0. Keys are compared exactly, so cubes with slightly different z values land in
    // different layers.
    std::map<float, std::vector<Ref<Voxel>>, std::greater<>> byDepth;
    for (const Ref<Voxel> voxel : voxels)
        byDepth[voxel->transform()->localPosition().z].push_back(voxel);

    int number = 0;
    for (auto& [depth, cubes] : byDepth) {
        const auto layer = GameObject::Create(fmt::format("Layer{}", number++), transform())
                               ->AddComponent<VoxelModelLayer>();
        layer->SetIndex(SaturatingCast(depth));
        layer->SetVoxels(std::move(cubes));
        BindCompletion(*layer);
        layer->UpdateVoxelsColor();
        voxelLayers.push_back(layer);
    }
}

void VoxelModel::ShowLastLayer() {
    if (const auto layer = std::ranges::find_if_not(voxelLayers, AllVisible); layer != voxelLayers.end())
        (*layer)->Show(true);
}

void VoxelModel::HidelastLayer() {
    // The signed size makes the loop end at once for an empty list, where an unsigned one would
    // wrap round.
    for (auto i = std::ssize(voxelLayers) - 1; i > 0; --i) {
        if (AllVisible(voxelLayers[i])) {
            voxelLayers[i]->Hide();
            return;
        }
    }
}

void VoxelModel::ResetToDefautlMaterial() {
    applyMaterialToAllVoxels = prevApplyMaterialToAllVoxels = false;
    UpdateVoxelMaterial();
    UpdateVoxelsColor();
}

void VoxelModel::UpdateVoxelsColor() {
    std::ranges::for_each(voxelLayers, &VoxelModelLayer::UpdateVoxelsColor);
}

void VoxelModel::UpdateVoxelMaterial() {
    ApplyMaterialToAllVoxels(applyMaterialToAllVoxels ? voxelMaterial : defaultVoxelMaterial);
}

void VoxelModel::UpdateVoxelsModelSize() {
    for (const Ref<Voxel> voxel : GetComponentsInChildren<Voxel>(true))
        voxel->SetModelSize(modelSize);
}

void VoxelModel::Validate() {
    // Acts on the change from off to on alone. Switching off is recorded but leaves the material
    // on the cubes until UpdateVoxelMaterial runs.
    if (!std::exchange(prevApplyMaterialToAllVoxels, applyMaterialToAllVoxels) && applyMaterialToAllVoxels)
        ApplyMaterialToAllVoxels(voxelMaterial);
}

void VoxelModel::Describe(TypeBuilder<VoxelModel>& type) {
    type.Field("voxelLayers", &VoxelModel::voxelLayers)
        .Field("canRotate", &VoxelModel::canRotate)
        .Field("rotationSpeed", &VoxelModel::rotationSpeed)
        .Field("rotationLimitX", &VoxelModel::rotationLimitX)
        .Field("rotationLimitY", &VoxelModel::rotationLimitY)
        .Field("modelSize", &VoxelModel::modelSize)
        .Field("clickThreshold", &VoxelModel::clickThreshold)
        .Field("defaultVoxelMaterial", &VoxelModel::defaultVoxelMaterial)
        .Field("voxelMaterial", &VoxelModel::voxelMaterial)
        .Field("applyMaterialToAllVoxels", &VoxelModel::applyMaterialToAllVoxels)
        .Field("randomizeVoxels", &VoxelModel::randomizeVoxels)
        .Field("randomizeByPair", &VoxelModel::randomizeByPair)
        .Field("randomVoxelCount", &VoxelModel::randomVoxelCount)
        .Field("swapByColor", &VoxelModel::swapByColor)
        .Field("symmetryLine", &VoxelModel::symmetryLine)
        .Field("useHallucination", &VoxelModel::useHallucination)
        .Property("isComplete", &VoxelModel::isComplete);
    type.Field("activeLayer", &VoxelModel::activeLayer).Private().Marked(NonSerialized());
}

} // namespace Marlox
