#include "game/windows/CoreGameStub.h"

#include "game/flow/levels/MarloxLevelsController.h"

namespace Marlox {

Ref<LevelBasedController> CoreGameStub::levels() {
    return MarloxRoot::instance()->levels;
}

void CoreGameStub::OnCreated() {
    if (instanceLabel)
        instanceLabel->setText(std::to_string(*instancesCount));
    // Counted after the label is written, so the first stub shows 0, and counted even when there
    // is no label.
    ++*instancesCount;
}

void CoreGameStub::Describe(TypeBuilder<CoreGameStub>& type) {
    type.Field("buttonsParent", &CoreGameStub::buttonsParent)
        .Field("instanceLabel", &CoreGameStub::instanceLabel)
        .Method("OnWinPressed", &CoreGameStub::OnWinPressed)
        .Method("OnLosePressed", &CoreGameStub::OnLosePressed);
}

} // namespace Marlox
