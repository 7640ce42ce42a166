#include "toolkit/ECSGame/DataMigration/NewVersionWindow.h"

namespace OrvantaTools::ECSGame::DataMigration {

void NewVersionWindow::Describe(TypeBuilder<NewVersionWindow>& type) {
    type.Base<Window>()
        .Field("title", &NewVersionWindow::title)
        .Field("whatsNew", &NewVersionWindow::whatsNew);
}

std::string WhatsNewTemplate::defaultPath() const {
    return "Assets/OrvantaTools/ECSGame/ECS_SAVE_MIGRATION/NewVersionWindow.prefab";
}

} // namespace OrvantaTools::ECSGame::DataMigration
