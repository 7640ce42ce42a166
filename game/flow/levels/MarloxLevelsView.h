#pragma once

#include "game/board/LevelFile.h"
#include "game/flow/levels/IHCLevelsView.h"
#include "toolkit/ECSGame/levels/LevelsView.h"

namespace Marlox {

class MarloxLevelsController;

/// The root of every level template.
class MarloxLevelView : public LevelView {};

/// Holds the level templates, in level order, and shows one of them as its only child. Unless templates are
/// authored, each file of content/levels gives one, whose cubes are built when it is first asked for. A
/// malformed file is logged as an error and left out.
class MarloxLevelsView : public LevelsView<MarloxLevelView>, public IHCLevelsView {
public:
    static Ref<MarloxLevelsView> instance() { return LevelsView::instance().As<MarloxLevelsView>(); }
    static Ref<MarloxLevelsController> LevelsController();

    /// The copy that `ShowLocation()` made last, while it lives.
    Ref<MarloxLevelView> ShownLevelView() const { return shownLevelView_; }

    using LevelsView::ShowLocation;
    /// Replaces the level on show by a fresh copy of the current one, and raises `LevelLoaded`.
    Ref<MarloxLevelView> ShowLocation();
    /// Throws `OutOfRangeError` when the index leads to no template.
    Ref<MarloxLevelView> GetTemplate(int locationInd) override;
    /// What the player calls the level `offset` levels after the started one: "Level 1".
    std::string GetLocationName(int offset) const;
    std::string LocationName() override;
    void TriggerLevelLoaded() override { LevelLoaded->Raise(); }

    static void Describe(TypeBuilder<MarloxLevelsView>& type);

protected:
    void OnCreated() override;
    // The screen flow decides when a level or a window is shown.
    void OnFrame() override {}
    void ShowChangeLocationWindow() override {}

private:
    void AddLevel(const std::string& name);

    std::vector<LevelFile> files_;
    Ref<MarloxLevelView> shownLevelView_;
};

} // namespace Marlox
