/*
 * Uses the authored name unless it is empty, and otherwise asks the controller on each call, so a
 * `nextLocationInd` of 3 gives "LEVEL 3".
 */
#include "toolkit/ECSGame/levels/LevelView.h"

#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

#include <fmt/format.h>

namespace OrvantaTools::ECSGame {

void LevelView::Describe(TypeBuilder<LevelView>& type) {
    type.Base<LocationView>().Field("_locationName", &LevelView::_locationName);
}

std::string LevelView::locationName() const {
    if (!_locationName.empty())
        return _locationName;
    return fmt::format("LEVEL {0}", Controller::Get<WinnableLocationsController>()->nextLocationInd());
}

} // namespace OrvantaTools::ECSGame
