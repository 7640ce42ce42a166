#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <string>

namespace OrvantaTools {

/// Builds the address of the game's page in the stores.
class ShareSettings : public SettingsScriptable<ShareSettings> {
public:
    std::string gameNameIOS; ///< As the iOS store spells it.

    /// The Android store's page on Android, the iOS store's everywhere else.
    std::string gameLink() const;

    static std::string GetAndroidGameLink(const std::string& packageId);
    static std::string GetIOSGameLink(const std::string& gameNameIOS, const std::string& appleAppId);
    /// The end of the iOS address: the name with hyphens for its blanks and dots, then the id.
    static std::string GetIOSGameID(const std::string& gameNameIOS, const std::string& appleAppId);

    static void Describe(TypeBuilder<ShareSettings>& type);
};

} // namespace OrvantaTools
