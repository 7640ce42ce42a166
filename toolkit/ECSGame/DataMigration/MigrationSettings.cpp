#include "toolkit/ECSGame/DataMigration/MigrationSettings.h"

namespace OrvantaTools::ECSGame::DataMigration {

void MigrationSettings::VersionMetaData::Describe(TypeBuilder<VersionMetaData>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("version", &VersionMetaData::version)
        .Field("metaData", &VersionMetaData::metaData)
        .Field("shownVersion", &VersionMetaData::shownVersion)
        .Field("whatsNew", &VersionMetaData::whatsNew)
        .Field("noWhatsNewOk", &VersionMetaData::noWhatsNewOk)
        .Field("testSave", &VersionMetaData::testSave)
        .Field("noTestSaveOk", &VersionMetaData::noTestSaveOk)
        .Field("dontForget", &VersionMetaData::dontForget);
}

void MigrationSettings::Describe(TypeBuilder<MigrationSettings>& type) {
    type.Base<SettingsScriptable<MigrationSettings>>()
        .Nested<VersionMetaData>()
        .Field("metaDatas", &MigrationSettings::metaDatas)
        .Field("debugShowMigrationFrom", &MigrationSettings::debugShowMigrationFrom);
}

} // namespace OrvantaTools::ECSGame::DataMigration
