/*
 * Plays the board through touches and reads the model to decide where to drag. Solve brings the
 * game into play, turns the picture to the front and solves one layer after another; for each
 * misplaced cube WayHome finds a path and ExchangeEnds drags along it. Drag waits for the cubes
 * between moves, because the next decision is made from their positions. CheckBoard makes no
 * touches and compares the cubes' logical cells with the layer's home cells.
 */
#include "tools/playtest/BoardPlay.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/board/VoxelModel.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/windows/MarloxMainMenuWindow.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <set>

namespace Playtest {
namespace {

using Path = std::vector<Vector2Int>;
using CellKey = std::pair<int, int>;

CellKey KeyOf(Vector2Int cell) {
    return {cell.x, cell.y};
}

// Fails both when there is no model and when the model has no layer in play, so callers may use
// the result without a test.
Ref<VoxelModelLayer> LayerInPlay() {
    const Ref<VoxelModelLayer> layer =
        VoxelModel::instance() ? VoxelModel::instance()->layerInPlay() : nullptr;
    if (!layer)
        throw CommandError("no layer is in play");
    return layer;
}

/// Waits until no cube is such, or nothing can move any more.
void WaitWhileAny(Driver& driver, Ref<VoxelModelLayer> layer, bool (*busy)(Ref<Voxel>)) {
    // A paused game, with a time scale of 0, or a destroyed layer ends the wait too, since waiting
    // on would just use up the driver's patience.
    driver.WaitFor("the cubes to rest", [&] {
        return !layer || Time::timeScale() == 0 || std::ranges::none_of(layer->voxels, busy);
    });
}

// Tells whether the cell held by `occupant` would be a right place for `cube`. Without swapByColor
// that is the cube's own start cell. With it, a cell of the same colour will do, unless its
// occupant is already properly placed, because an exchange would then undo a solved cell.
bool Wants(const Voxel& cube, const Voxel& occupant) {
    if (!VoxelModel::instance()->swapByColor)
        return occupant.position == cube.startPos;
    return SameColor(occupant.colorUnderVoxel, cube.color) && !occupant.IsProperlyPosition();
}

/// The shortest way over movable cubes from a misplaced cube to a cell that it belongs on.
Path WayHome(const VoxelModelLayer& layer, const Voxel& cube) {
    // Holds the cells that may still be entered. Fixed cubes are left out, so a way goes round
    // them, and so is the cube itself, so a way does not return to its start.
    std::map<CellKey, Ref<Voxel>> unseen;
    for (const Ref<Voxel> other : layer.voxels)
        if (!other->lockForRandomize && other != &cube)
            unseen[KeyOf(other->position)] = other;

    // A breadth-first search: ways are extended in the order in which they were queued, so those
    // of one step are tried before those of two, and the first match is a shortest way.
    for (std::deque<Path> ways{{cube.position}}; !ways.empty(); ways.pop_front()) {
        for (const Vector2Int& step :
             {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
            Path way = ways.front();
            way.push_back(way.back() + step);
            // Extracting the cell marks it as seen, so a later and no shorter way cannot enter it
            // again. A cell outside the layer, or a fixed one, gives an empty node.
            const auto next = unseen.extract(KeyOf(way.back()));
            if (next && Wants(cube, *next.mapped()))
                return way;
            if (next)
                ways.push_back(std::move(way));
        }
    }
    throw CommandError(
        fmt::format("the cube on ({}, {}) cannot reach its place", cube.position.x, cube.position.y));
}

/// The ends and the corners of a way.
Path Waypoints(const Path& way) {
    Path points;
    for (std::size_t i = 0; i < way.size(); ++i)
        if (i == 0 || i + 1 == way.size() || way[i] - way[i - 1] != way[i + 1] - way[i])
            points.push_back(way[i]);
    return points;
}

/// Exchanges the cubes at the ends of a way: the first drag shifts those between, the second shifts them
/// back.
void ExchangeEnds(Driver& driver, Ref<VoxelModelLayer> layer, const Path& way) {
    // With cubes A B C on cells 1 2 3, the first drag takes A to cell 3 and leaves B C A. The
    // second starts on cell 2, where C now is, and goes back to cell 1, which gives C B A. Two
    // cells are exchanged by the first drag alone, and a layer that it completed is not dragged
    // again.
    Drag(driver, Waypoints(way));
    if (way.size() > 2 && !layer->completed())
        Drag(driver, Waypoints({way.rbegin() + 1, way.rend()}));
}

/// Seen from too far aside, a lifted cube hides the middle of its neighbour, so the sky is dragged first.
void FacePicture(Driver& driver, const VoxelModel& model) {
    // Brings the angles into -180 to 180, so that the turn back is the short one: 350 becomes -10.
    const Vector2 angles = glm::mod(Vector2(model.transform()->eulerAngles()) + 180.f, 360.f) - 180.f;
    // Small tilts are left as they are, and a speed of 0 would make the division below fail.
    if (glm::length(angles) < 10 || model.rotationSpeed == 0)
        return;
    const int finger = driver.freeFinger();
    const Vector2 sky = Vector2(Screen::size()) * Vector2(0.5f, 0.02f), grip = sky + Vector2(20, 0);
    driver.Down(finger, sky);
    driver.Move(finger, grip);
    // The length of the drag is the angle divided by the speed: a yaw of 30 at a speed of 0.5
    // needs 60 pixels to the right of the grip. Pitch goes to the vertical axis with its sign
    // reversed.
    driver.Move(finger, grip + Vector2(angles.y, -angles.x) / model.rotationSpeed);
    driver.Up(finger);
}

void SolveLayer(Driver& driver, Ref<VoxelModelLayer> layer) {
    const auto misplaced = [&] {
        return std::ranges::count(layer->voxels, false, &Voxel::IsProperlyPosition);
    };
    driver.WaitFor("the layer to take presses",
                   [&] { return layer->completed() || (layer->takesPresses() && layer->atRest()); });
    // With nothing misplaced there is no drag to make, so this fails at once instead of leaving
    // Solve to wait for a next layer.
    if (misplaced() == 0 && !layer->completed())
        throw CommandError("the layer starts solved");
    while (const auto before = misplaced()) {
        ExchangeEnds(driver, layer,
                     WayHome(*layer, **std::ranges::find_if_not(layer->voxels, &Voxel::IsProperlyPosition)));
        // Each exchange has to lower the count. This keeps the loop finite when drags have no
        // effect.
        if (misplaced() >= before)
            throw CommandError("the cubes do not follow the finger");
    }
}

} // namespace

Vector2 ScreenPointOfCell(Vector2Int cell, Vector2 offset) {
    const Ref<VoxelModelLayer> layer = LayerInPlay();
    // The first cube serves just to turn a cell into a place in the layer; its own position does
    // not matter. The layer must have at least one cube.
    const Vector3 face = layer->voxels.at(0)->PlaceOf({cell, 0}) + Vector3(Vector2(0.5f) + offset, 0);
    return Camera::main()->WorldToScreenPoint(layer->transform()->TransformPoint(face));
}

// Needs at least one cell. Other fingers may be down, since a free id is used.
void Drag(Driver& driver, std::span<const Vector2Int> cells) {
    const Ref<VoxelModelLayer> layer = LayerInPlay();
    const int finger = driver.freeFinger();
    driver.Down(finger, ScreenPointOfCell(cells.front()));
    for (const Vector2Int& cell : cells.subspan(1)) {
        // A step can complete the layer or remove it. ScreenPointOfCell would then aim at another
        // layer or throw, so the drag stops here and the finger is still lifted.
        if (!layer || VoxelModel::instance()->layerInPlay() != layer)
            break;
        driver.Move(finger, ScreenPointOfCell(cell));
        WaitWhileAny(driver, layer, [](Ref<Voxel> cube) { return cube->SwapStarted(); });
    }
    driver.Up(finger);
    WaitWhileAny(driver, layer, [](Ref<Voxel> cube) {
        // A cube that is still selected may stay lifted, so its depth is not waited for.
        return cube->SwapStarted() ||
               (!cube->IsSelected() && cube->transform()->localPosition().z != Voxel::restDepth);
    });
}

void Solve(Driver& driver) {
    driver.WaitFor("a level", [] { return static_cast<bool>(VoxelModel::instance()); });
    const Ref<VoxelModel> model = VoxelModel::instance();
    driver.WaitFor("play to begin", [&] {
        // This condition acts as well as tests: while the menu is shown it taps the picture, and
        // that tap runs two frames of its own beyond those WaitFor counts.
        if (Scenes::Find<Marlox::UI::MarloxMainMenuWindow>())
            driver.Tap(ScreenPointOfCell(LayerInPlay()->voxels.at(0)->startPos));
        return MarloxRoot::instance()->levels->state() != Level::State::inMenu;
    });
    FacePicture(driver, *model);
    while (!model->isComplete()) {
        const Ref<VoxelModelLayer> layer = LayerInPlay();
        SolveLayer(driver, layer);
        // Without this wait the loop could pick the finished layer again.
        driver.WaitFor("the next layer",
                       [&] { return model->isComplete() || model->layerInPlay() != layer; });
    }
    driver.WaitFor("the win",
                   [] { return MarloxRoot::instance()->levels->state() != Level::State::playing; });
}

void CheckBoard(Driver& driver) {
    const Ref<VoxelModel> model = VoxelModel::instance();
    driver.WaitFor("every cube to stand on its logical cell", [&] {
        // The model can be destroyed while frames run, so it is tested each time. A board that is
        // not in play, or a time scale below 1, ends the wait without rest.
        const bool inPlay = model && MarloxRoot::instance()->levels->isPlaying() && Time::timeScale() >= 1;
        return !inPlay || std::ranges::all_of(model->voxelLayers, &VoxelModelLayer::atRest);
    });
    if (!model)
        return;
    for (const Ref<VoxelModelLayer> layer : model->voxelLayers) {
        std::set<CellKey> homes;
        for (const Ref<Voxel> cube : layer->voxels)
            homes.insert(KeyOf(cube->startPos));
        for (const Ref<Voxel> cube : layer->voxels) {
            const auto require = [&](bool holds, std::string_view fault) {
                if (!holds)
                    throw CommandError(fmt::format("{} of {} {}", cube->name(), layer->name(), fault));
            };
            // Each cube uses up the home cell it stands on. With homes (0,0) and (1,0) and both
            // cubes on (0,0), the first erases it and the second erases nothing, so the check
            // fails. A cell outside the homes fails the same way.
            require(homes.erase(KeyOf(cube->position)) == 1, "shares a cell or has left the picture");
            require(!cube->lockForRandomize || cube->position == cube->startPos, "is fixed but has moved");
        }
    }
}

} // namespace Playtest
