/*
 * Builds the store address that ShareButton appends. The target platform picks the store: Android
 * needs only the running app's identifier, while the iOS address joins gameNameIOS from these
 * settings with the id from OVTSettings.
 */
#include "toolkit/ui/share/ShareSettings.h"

#include "engine/platform/Platform.h"
#include "toolkit/foundation/settings/OVTSettings.h"
#include "toolkit/foundation/settings/TargetPlatform.h"
#include "toolkit/foundation/text/StringUtils.h"

namespace OrvantaTools {

std::string ShareSettings::gameLink() const {
    if (TargetPlatformUtils::current() == TargetPlatform::Android)
        return GetAndroidGameLink(Platform::current().device().app.identifier);
    return GetIOSGameLink(gameNameIOS, OVTSettings::instance()->appleAppId);
}

std::string ShareSettings::GetAndroidGameLink(const std::string& packageId) {
    return "https://play.google.com/store/apps/details?id=" + packageId;
}

std::string ShareSettings::GetIOSGameLink(const std::string& gameNameIOS, const std::string& appleAppId) {
    return "https://apps.apple.com/us/app/" + GetIOSGameID(gameNameIOS, appleAppId);
}

std::string ShareSettings::GetIOSGameID(const std::string& gameNameIOS, const std::string& appleAppId) {
    std::string name = gameNameIOS;
    // The longest separator has to go first: "My - Game" becomes "My-Game", whereas replacing
    // blanks first would give "My---Game". Neighbouring separators are not merged, so "Dr. Cat"
    // ends as "Dr--Cat".
    for (const char* separator : {" - ", " ", "."})
        name = StringUtils::Replace(std::move(name), separator, "-");
    return name + "/id" + appleAppId;
}

void ShareSettings::Describe(TypeBuilder<ShareSettings>& type) {
    type.Base<SettingsScriptable>().Field("gameNameIOS", &ShareSettings::gameNameIOS);
}

} // namespace OrvantaTools
