/*
 * Shows the level's label and asks the levels view for the name at each showing, so the text
 * follows a change of level only when it is shown again.
 */
#include "game/flow/MarloxCoreGameView.h"

#include "game/flow/levels/MarloxLevelsView.h"

namespace Marlox {

std::string MarloxCoreGameView::LevelName() const {
    return MarloxLevelsView::instance()->GetLocationName(0);
}

void MarloxCoreGameView::ShowInstance(bool) {
    _shownParent->SetActive(true);
    _levelNameTxt->setText(LevelName());
}

void MarloxCoreGameView::Describe(TypeBuilder<MarloxCoreGameView>& type) {
    type.Base<ComponentHasInstance>()
        .Field("_shownParent", &MarloxCoreGameView::_shownParent)
        .Field("_levelNameTxt", &MarloxCoreGameView::_levelNameTxt);
}

} // namespace Marlox
