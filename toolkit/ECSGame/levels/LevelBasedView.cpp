/*
 * Writes the caption through the current instance, testing the view before its label, so callers
 * need not know whether the scene has either.
 */
#include "toolkit/ECSGame/levels/LevelBasedView.h"

namespace OrvantaTools::ECSGame {

void LevelBasedView::Describe(TypeBuilder<LevelBasedView>& type) {
    type.Base<ComponentHasInstance<LevelBasedView>>().Field("levelText", &LevelBasedView::levelText);
}

void LevelBasedView::SetLevelText(std::string_view text) {
    if (instance() && instance()->levelText)
        instance()->levelText->setText(text);
}

} // namespace OrvantaTools::ECSGame
