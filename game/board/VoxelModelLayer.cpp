/*
 * Turns a press and drag across one layer's cubes into a path, and walks the pressed cube along
 * it. VoxelMouseDown begins swapOrder, VoxelMouseEnter lengthens or shortens it, and TakeStep
 * trades the walker at its front with the next cube until the path is used up. Drawing and walking
 * can overlap, because both work on swapOrder. When a walk ends, the layer checks its cubes and
 * reports completion once. Init has to run first to size the layer and connect the cubes.
 */
#include "game/board/VoxelModelLayer.h"

#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "game/board/GameConfig.h"
#include "game/board/Pulse.h"
#include "game/board/SoundManager.h"
#include "game/board/VoxelCamera.h"
#include "game/board/VoxelModel.h"
#include "game/flow/MarloxCoreGameManager.h"
#include "toolkit/foundation/math/RandomDraws.h"
#include "toolkit/ui/haptics/Haptic.h"

#include <fmt/format.h>

#include <algorithm>

namespace Marlox {
namespace {

constexpr float rowSeconds = 0.1f;
/// From the start of a row's jump until its cubes stand on their new cells.
constexpr float jumpSeconds = 0.35f;

bool IsPinching() {
    return VoxelCamera::insatcne()->TouchCount() > 1;
}

} // namespace

void VoxelModelLayer::OnCreated() {
    parentModel = GetComponentInParent<VoxelModel>();
    canBeSwap = !GameConfig::instance()->shuffleOnStart;
}

void VoxelModelLayer::Init() {
    // The extent never shrinks, so that a small layer stays in line with a larger one.
    Vector3Int& extent = parentModel->modelSize;
    // An extent of (3, 5) and a cube that starts at (4, 2) give (5, 5). The loop ends before the
    // cubes are told the extent, so this layer's cubes all get the same one.
    for (const Ref<Voxel> voxel : voxels)
        extent = {glm::max(Vector2Int(extent), Vector2Int(voxel->startPos) + 1), 1};

    for (const Ref<Voxel> voxel : voxels) {
        voxel->gameObject()->setName(fmt::format("Voxel_{}_{}", voxel->position.x, voxel->position.y));
        voxel->modelSize = extent;
        voxel->Init();
        BindPress(*voxel);
        voxel->onEntered.Subscribe(this, &VoxelModelLayer::VoxelMouseEnter);
        if (GameConfig::instance()->shuffleOnStart)
            voxel->ResetToOriginPosition();
    }
}

void VoxelModelLayer::BindPress(Voxel& voxel) {
    // SetVoxels may have bound this cube already, and a double subscription would handle each
    // press twice.
    voxel.onPressed.Unsubscribe(this);
    voxel.onPressed.Subscribe(this, &VoxelModelLayer::VoxelMouseDown);
}

void VoxelModelLayer::OnFrame() {
    // Polled here rather than taken from a cube, so that a release beside the picture also ends
    // the drag.
    if (Input::mouseReleased())
        MouseUp();
}

bool VoxelModelLayer::atRest() const {
    return !isVoxelsSwithStarted && std::ranges::all_of(voxels, &Voxel::standsOnItsCell);
}

Ref<Voxel> VoxelModelLayer::FindVoxelByPos(Vector3Int cell) const {
    const auto found = std::ranges::find(voxels, cell, &Voxel::position);
    return found == voxels.end() ? nullptr : *found;
}

bool VoxelModelLayer::IsOnPath(Ref<Voxel> voxel) const {
    return std::ranges::find(swapOrder, voxel) != swapOrder.end();
}

void VoxelModelLayer::VoxelMouseDown(Ref<Voxel> voxel) {
    if (!canBeSwap || IsPinching())
        return;
    MarloxCoreGameManager::instance()->TryStopTutorial();
    if (!takesPresses() || !voxel->standsOnItsCell())
        return;

    mouseWasUp = false;
    swapStarted = true;
    swapOrder = {voxel};
    // A locked cube still becomes the front of the path, unlifted, so that VoxelMouseEnter can
    // tell that the drag began on it.
    if (!voxel->lockForRandomize) {
        voxel->Select();
        voxel->LiftUp(Voxel::pressedDepth);
    }
}

void VoxelModelLayer::VoxelMouseEnter(Ref<Voxel> voxel) {
    if (IsPinching() || !swapStarted || completed_)
        return;
    if (swapOrder.front()->lockForRandomize) {
        if (GameConfig::instance()->showWrongSide)
            parentModel->ShowWrongSide();
        return;
    }
    const bool retracting = voxel->IsSelected();
    const Vector3Int lastCell = lastVoxelForSwap()->position;
    const Vector3Int way = voxel->position - lastCell;
    if (voxel->lockForRandomize || (!retracting && IsOnPath(voxel)) || (way.x != 0 && way.y != 0))
        return;

    // One of the two is zero, so the sum gives the distance. A fast drag can skip cubes: from (2,
    // 1) to (5, 1) the loop visits (3, 1), (4, 1) and (5, 1). If it stops early, the cubes taken
    // so far stay on the path.
    const int length = std::abs(way.x + way.y);
    for (int k = 1; k <= length; ++k) {
        const Ref<Voxel> passed = FindVoxelByPos(lastCell + glm::sign(way) * k);
        if (!passed || !passed->standsOnItsCell())
            break;
        if (retracting) {
            // On a winding path the straight way back leaves it.
            const Vector3 fromEnd = passed->position - lastVoxelForSwap()->position;
            // Neighbours are 1 apart and diagonals about 1.41, so 1.1 admits direct neighbours
            // alone. The walker itself is never taken off.
            if (swapOrder.size() < 2 || glm::length(fromEnd) > 1.1f)
                break;
            Retract();
        } else {
            if (passed->lockForRandomize || IsOnPath(passed))
                break;
            Extend(passed);
        }
    }
    if (!retracting && !GameConfig::instance()->swapWhenTouchUp)
        SwitchVoxels2();
}

void VoxelModelLayer::Extend(Ref<Voxel> voxel) {
    swapOrder.push_back(voxel);
    // A walk that used up the path has deselected the walker, and with the finger still down the
    // drag can go on from there.
    swapOrder.front()->Select();
    voxel->Select();
    voxel->LiftUp(Voxel::pathDepth);
}

void VoxelModelLayer::Retract() {
    lastVoxelForSwap()->Deselect();
    lastVoxelForSwap()->LiftDown();
    swapOrder.pop_back();
}

void VoxelModelLayer::MouseUp() {
    if (!std::exchange(swapStarted, false))
        return;
    if (swapOrder.size() >= 2) {
        SwitchVoxels2();
    } else if (!swapOrder.front()->lockForRandomize) {
        swapOrder.front()->Deselect();
        SetDown(*swapOrder.front());
    }
    mouseWasUp = true;
    // One drag counts as one move, however many cubes it passed.
    if (std::exchange(swapWasStarted, false))
        MarloxCoreGameManager::instance()->IncMovesCont();
}

void VoxelModelLayer::SetDown(Voxel& walker) {
    walker.LiftDown();
    if (GameConfig::instance()->blinkIfProperlyPos && walker.IsProperlyPosition())
        walker.Blink();
}

void VoxelModelLayer::SwitchVoxels2() {
    // A walk under way needs no second start: its callback looks at swapOrder after each step and
    // takes up cubes added meanwhile.
    if (swapOrder.size() < 2 || isVoxelsSwithStarted)
        return;
    swapWasStarted = true;
    isVoxelsSwithStarted = true;
    swapOrder.front()->OnSwitchCallback = [this](Ref<Voxel> walker) {
        if (swapOrder.size() >= 2) {
            TakeStep();
        } else {
            walker->Deselect();
            VoxelSwitchCallback(walker);
        }
    };
    TakeStep();
}

void VoxelModelLayer::TakeStep() {
    // From {A, B, C}, A and B trade cells and B is dropped, which leaves {A, C}. A now stands
    // where B stood, next to C. Both SwitchTo2 calls come before the cells are exchanged.
    const Ref<Voxel> from = swapOrder[0], to = swapOrder[1];
    from->SwitchTo2(to, /*fromTop*/ false, /*fastest*/ true, /*saveLiftUpPos*/ true,
                    /*liftDownWhenComplete*/ false);
    to->SwitchTo2(from, /*fromTop*/ false, /*fastest*/ false, /*saveLiftUpPos*/ true,
                  /*liftDownWhenComplete*/ true);
    to->Deselect();
    SwapVoxelsPosition(from, to);
    swapOrder.erase(swapOrder.begin() + 1);

    Haptic::Vibrate(HapticType::Light);
    SoundManager::instance()->PlaySound(GameConfig::instance()->moveIsPew ? SoundID::Move2 : SoundID::Move);
    parentModel->BeginHighlightTimer(true);
}

void VoxelModelLayer::VoxelSwitchCallback(Ref<Voxel> voxel) {
    // While the finger is down the walker stays raised, ready for a longer path.
    if (mouseWasUp && !swapOrder.empty())
        SetDown(*swapOrder.front());
    voxel->OnSwitchCallback = nullptr;
    isVoxelsSwithStarted = false;
    // Checked when the walk ends and not after each step, so a picture that is right only in
    // passing does not complete the layer.
    CheckForComplete();
}

void VoxelModelLayer::SwapVoxelsPosition(Ref<Voxel> from, Ref<Voxel> to) {
    std::swap(from->position, to->position);
    if (GetComponentInParent<VoxelModel>()->swapByColor)
        SwapVoxelsColors(from, to);
}

void VoxelModelLayer::SwapVoxelsColors(Ref<Voxel> from, Ref<Voxel> to) {
    // This colour belongs to the cell, so it stays behind when the cubes trade places.
    std::swap(from->colorUnderVoxel, to->colorUnderVoxel);
}

void VoxelModelLayer::CheckForComplete() {
    if (completed_ || !std::ranges::all_of(voxels, &Voxel::IsProperlyPosition))
        return;
    completed_ = true;
    Disable();
    if (OnComplete)
        OnComplete();
}

void VoxelModelLayer::Disable() {
    std::ranges::for_each(voxels, &Voxel::DisableCollider);
}

void VoxelModelLayer::Exchange(Ref<Voxel> a, Ref<Voxel> b) {
    const Vector3 place = a->transform()->localPosition();
    a->transform()->setLocalPosition(b->transform()->localPosition());
    b->transform()->setLocalPosition(place);
    SwapVoxelsPosition(a, b);
}

void VoxelModelLayer::RandomizeVoxels(bool randomizeByPair, int randomCount) {
    std::vector<Ref<Voxel>> movable = Utils::Shuffle(voxels);
    std::erase_if(movable, [](Ref<Voxel> voxel) { return voxel->lockForRandomize; });
    const int count = std::min(randomCount, static_cast<int>(movable.size()));

    // The count means exchanges in pair mode, cubes drawn in colour mode, and otherwise the length
    // of a chain. A chain of 3 trades A with B, then B with C, so cubes on cells 1, 2 and 3 end on
    // 2, 3 and 1; a count of 1 moves nothing.
    if (randomizeByPair)
        ScrambleByPair(std::move(movable), count);
    else if (parentModel->swapByColor)
        ScrambleByColor(movable, count);
    else
        for (int i = 1; i < count; ++i)
            Exchange(movable[i - 1], movable[i]);
}

void VoxelModelLayer::ScrambleByPair(std::vector<Ref<Voxel>> movable, int count) {
    for (; count > 0 && movable.size() >= 2; --count) {
        const Ref<Voxel> drawn = movable.back();
        // Once drawn, a cube cannot be picked as a later partner, so it stays off the cell it had.
        movable.pop_back();
        Exchange(drawn, Utils::RandomElement(movable));
    }
}

void VoxelModelLayer::ScrambleByColor(const std::vector<Ref<Voxel>>& movable, int count) {
    std::vector<Ref<Voxel>> partners;
    for (int i = 0; i < count; ++i) {
        const Ref<Voxel> drawn = movable[i];
        partners.clear();
        // Both cubes must end on a wrong colour: red on red can trade with blue on blue, but not
        // with another red. Without such a partner the draw is skipped, so fewer cubes may move.
        std::ranges::copy_if(movable, std::back_inserter(partners), [&](Ref<Voxel> other) {
            return !SameColor(drawn->color, other->colorUnderVoxel) &&
                   !SameColor(drawn->colorUnderVoxel, other->color);
        });
        if (!partners.empty())
            Exchange(drawn, Utils::RandomElement(partners));
    }
}

void VoxelModelLayer::BeginShuffle() {
    if (!GameConfig::instance()->shuffleOnStart)
        return;
    SoundManager::instance()->PlaySound(SoundID::Shuffle);
    canBeSwap = false;

    const int rows = parentModel->modelSize.y;
    const Sequence sequence = Tweens::NewSequence(this);
    for (int row = 0; row < rows; ++row) {
        sequence.AppendCallback([this, row] {
            for (const Ref<Voxel> voxel : voxels)
                if (voxel->startPos.y == row)
                    voxel->BeginShuffle();
        });
        sequence.AppendInterval(rowSeconds);
    }
    // Ten rows take 10 x 0.1 + 0.35 = 1.35 seconds. The last row sets off at 0.9 and lands at
    // 1.25, before presses are taken.
    Tweens::DelayedCall(this, static_cast<float>(rows) * rowSeconds + jumpSeconds,
                        [this] { canBeSwap = true; });
}

void VoxelModelLayer::SkipShuffle() {
    if (!std::exchange(canBeSwap, true))
        std::ranges::for_each(voxels, &Voxel::BackToDestinationPosition);
}

void VoxelModelLayer::BeginHighlight() {
    for (const Ref<Voxel> voxel : voxels)
        if (!voxel->IsProperlyPosition())
            voxel->BeginHighlight();
}

void VoxelModelLayer::BlinkVoxels() {
    for (const Ref<Voxel> voxel : voxels)
        if (voxel->lockForRandomize)
            voxel->Blink(GameConfig::instance()->wrongSideBlinkColor);
}

void VoxelModelLayer::DoScale(std::function<void()> callback) {
    Pulse(transform(), 1).OnComplete(std::move(callback));
}

void VoxelModelLayer::Show(bool forced) {
    visible_ = true;
    for (const Ref<Voxel> voxel : voxels)
        voxel->Show(forced);
}

void VoxelModelLayer::Hide() {
    visible_ = false;
    std::ranges::for_each(voxels, &Voxel::Hide);
}

void VoxelModelLayer::UpdateVoxelsColor() {
    std::ranges::for_each(voxels, &Voxel::UpdateColor);
}

void VoxelModelLayer::SetVoxelsMaterial(Ref<Material> material) {
    for (const Ref<Voxel> voxel : voxels)
        voxel->SetMaterial(material);
}

void VoxelModelLayer::SetVoxels(std::vector<Ref<Voxel>> cubes) {
    voxels = std::move(cubes);
    for (const Ref<Voxel> voxel : voxels) {
        voxel->transform()->SetParent(transform());
        BindPress(*voxel);
    }
}

void VoxelModelLayer::ResetToOriginPosition() {
    // Each exchange brings a cube home for good. With A on B's cell, B on C's and C on A's, A
    // trades with C, then B with C, and all three are right. Some cube has to stand on each start
    // cell.
    for (const Ref<Voxel> voxel : voxels)
        if (voxel->position != voxel->startPos)
            Exchange(voxel, FindVoxelByPos(voxel->startPos));
}

void VoxelModelLayer::RandomizeSelectedVoxels() {
    const std::vector<Ref<Voxel>> order = Utils::Shuffle(randomVoxels);
    // Steps in pairs, so each cube trades at most once; with five cubes the fifth stays.
    for (std::size_t i = 1; i < order.size(); i += 2)
        Exchange(order[i - 1], order[i]);
}

void VoxelModelLayer::Unselect() {
    // Cleared before Deselect runs, so nothing that it calls still finds the cube selected here.
    if (selectedVoxel && selectedVoxel->canBeUnselect)
        std::exchange(selectedVoxel, nullptr)->Deselect();
}

void VoxelModelLayer::Describe(TypeBuilder<VoxelModelLayer>& type) {
    type.Field("voxels", &VoxelModelLayer::voxels)
        .Field("randomVoxels", &VoxelModelLayer::randomVoxels)
        .Field("index", &VoxelModelLayer::index)
        .Property("visible", &VoxelModelLayer::visible)
        .Property("completed", &VoxelModelLayer::completed);
}

} // namespace Marlox
