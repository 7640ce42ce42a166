#include "game/flow/levels/MarloxLevelsView.h"

#include "engine/scene/Lifetime.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <fmt/format.h>

namespace Marlox {

Ref<MarloxLevelsController> MarloxLevelsView::LevelsController() {
    return MarloxRoot::instance()->levels;
}

Ref<MarloxLevelView> MarloxLevelsView::ShowLocation() {
    Utils::DestroyChildrenImmediate(transform());
    shownLevelView_ = nullptr;
    if (const Ref<MarloxLevelView> source = GetTemplate(LevelsController()->currLocationInd()))
        shownLevelView_ = Instantiate(source, transform());
    TriggerLevelLoaded();
    return shownLevelView_;
}

Ref<MarloxLevelView> MarloxLevelsView::GetTemplate(int locationInd) {
    return Utils::At(locations, LevelsController()->GetTemplateInd(locationInd));
}

std::string MarloxLevelsView::GetLocationName(int offset) const {
    return fmt::format("Level {}", std::int64_t{LevelsController()->StartedLevelIndex()} + 1 + offset);
}

std::string MarloxLevelsView::LocationName() {
    return shownLevelView_ ? shownLevelView_->locationName() : std::string();
}

void MarloxLevelsView::Describe(TypeBuilder<MarloxLevelsView>& type) {
    type.Base<LevelsView>().Implements<IHCLevelsView>();
}

} // namespace Marlox
