#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <string>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// The authors' record of each data version. The running game reads none of it.
class MigrationSettings : public SettingsScriptable<MigrationSettings> {
public:
    struct VersionMetaData {
        int version = -1;
        std::string metaData; ///< That version's schema, from `WorldMetaData::EncodeToString`.
        std::string shownVersion;
        std::string whatsNew;
        bool noWhatsNewOk = false;
        std::string testSave;
        bool noTestSaveOk = false;
        std::string dontForget;

        static void Describe(TypeBuilder<VersionMetaData>& type);
    };

    std::vector<VersionMetaData> metaDatas;
    int debugShowMigrationFrom = -1; ///< A data version, or -1 for none.

    static void Describe(TypeBuilder<MigrationSettings>& type);
};

} // namespace OrvantaTools::ECSGame::DataMigration
