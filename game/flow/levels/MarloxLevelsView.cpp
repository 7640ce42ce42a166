/*
 * Turns level files into templates and shows a fresh copy of the current one. Files and templates
 * are parallel lists, so one index finds both; with authored templates the file list stays empty.
 * The cubes are built into the template, not the copy, so later copies reuse them.
 */
#include "game/flow/levels/MarloxLevelsView.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Resources.h"
#include "game/board/LevelBuilder.h"
#include "game/flow/MarloxRoot.h"
#include "game/flow/levels/MarloxLevelsController.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <fmt/format.h>

namespace Marlox {

Ref<MarloxLevelsController> MarloxLevelsView::LevelsController() {
    return MarloxRoot::instance()->levels;
}

void MarloxLevelsView::OnCreated() {
    LevelsView::OnCreated();
    if (locations.empty())
        for (const std::string& name : Resources::List("levels", ".json"))
            AddLevel(name);
}

void MarloxLevelsView::AddLevel(const std::string& name) {
    try {
        // The file is read before its template is added, so a malformed one that throws here adds
        // to neither list and the indices stay aligned.
        const LevelFile& file = files_.emplace_back("levels/" + name + ".json");
        locations.push_back(
            Resources::CreateTemplate(name + " " + file.name())->AddComponent<MarloxLevelView>());
        locations.back()->_locationName = file.name();
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
}

Ref<MarloxLevelView> MarloxLevelsView::ShowLocation() {
    Utils::DestroyChildrenImmediate(transform());
    shownLevelView_ = nullptr;
    if (const Ref<MarloxLevelView> source = GetTemplate(LevelsController()->currLocationInd()))
        shownLevelView_ = Instantiate(source, transform());
    // Raised once the new copy is stored, so listeners can fetch it through ShownLevelView().
    TriggerLevelLoaded();
    return shownLevelView_;
}

Ref<MarloxLevelView> MarloxLevelsView::GetTemplate(int locationInd) {
    const int index = LevelsController()->GetTemplateInd(locationInd);
    const Ref<MarloxLevelView> level = Utils::At(locations, index);
    // The lookup above has already rejected an index without a template. Authored templates fail
    // the first test and an already built one the second, so neither is built again.
    if (index < std::ssize(files_) && level->transform()->childCount() == 0)
        BuildModel(files_[index], level->transform());
    return level;
}

std::string MarloxLevelsView::GetLocationName(int offset) const {
    // Widened to 64 bits before adding, so the highest int index cannot overflow. Started index 0
    // with offset 0 gives "Level 1".
    return fmt::format("Level {}", std::int64_t{LevelsController()->StartedLevelIndex()} + 1 + offset);
}

std::string MarloxLevelsView::LocationName() {
    return shownLevelView_ ? shownLevelView_->locationName() : std::string();
}

void MarloxLevelsView::Describe(TypeBuilder<MarloxLevelsView>& type) {
    type.Base<LevelsView>().Implements<IHCLevelsView>();
}

} // namespace Marlox
