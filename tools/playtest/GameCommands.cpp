/*
 * Adds the commands that know the game: dragging over cells, solving, random play and a report of
 * the state. The first three parse their arguments and hand over to the board player or the
 * monkey, while the report reads the controllers and prints one line of JSON.
 */
#include "engine/scene/Scenes.h"
#include "game/board/VoxelModel.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "game/flow/money/MarloxMoneyController.h"
#include "toolkit/foundation/text/StringUtils.h"
#include "toolkit/ui/windows/Window.h"
#include "tools/playtest/BoardPlay.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Monkey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

Vector2Int TakeCell(Arguments& arguments) {
    const std::string word = arguments.Word("X,Y");
    const std::vector<std::string_view> halves = StringUtils::Split(word, ',');
    // The halves are views into `word`, which has to outlive them. Front and back are the same
    // element for "3", and for "1,2,3" they skip the middle, so the size is tested along with the
    // numbers.
    const auto x = StringUtils::ParseInt(halves.front()), y = StringUtils::ParseInt(halves.back());
    if (halves.size() != 2 || !x || !y)
        throw CommandError(fmt::format("expected X,Y, not \"{}\"", word));
    return {*x, *y};
}

void DragOverCells(Driver& driver, Arguments& arguments) {
    // The first cell is taken outside the loop, so a line without cells throws and Drag gets at
    // least one.
    std::vector<Vector2Int> cells{TakeCell(arguments)};
    while (!arguments.empty())
        cells.push_back(TakeCell(arguments));
    Drag(driver, cells);
}

void PrintState(Driver& driver, Arguments&) {
    // Lets the command be used while the main scene is still loading.
    driver.WaitFor("the main scene", [] { return static_cast<bool>(MarloxRoot::instance()); });
    const Ref<MarloxRoot> root = MarloxRoot::instance();
    // An explicit array, so that no windows prints as [] and not as null.
    Json windows = Json::array();
    for (const Ref<Window> window : Scenes::FindAll<Window>())
        windows.push_back(window->type().name);
    driver.Print({
        {"level", root->levels->currLocationInd()},
        {"state", EnumName(root->levels->state())},
        {"coins", root->money->Amount()},
        {"windows", windows},
        {"misplaced", VoxelModel::instance() ? VoxelModel::instance()->GetUnproperlyVoxels().size() : 0},
    });
}

} // namespace

void AddGameCommands(Commands& commands) {
    // A negative N for `monkey` becomes 0, which makes no actions and no check.
    commands.insert({
        {"drag", DragOverCells},
        {"solve", [](Driver& driver, Arguments&) { Solve(driver); }},
        {"monkey",
         [](Driver& driver, Arguments& arguments) { Monkey(driver, std::max(0, arguments.Integer("N"))); }},
        {"state", PrintState},
    });
}

} // namespace Playtest
