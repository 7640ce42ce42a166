#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"
#include "toolkit/ui/windows/WindowPrefabSettings.h"

#include <string>

namespace OrvantaTools::UI {

/// Asks whether the player likes the game.
class DoYouLikeOurGameWindow : public Window {};

/// Lets a player who does not like it say why.
class MessageToDevelopersWindow : public Window {};

/// The template of one of the rating flow's windows, which are kept in one folder.
template <class T>
class RateAppWindowPrefabSettings : public WindowPrefabSettings<T> {
public:
    static constexpr const char* DefaultWindowsFolder =
        "Assets/OrvantaTools/ECSGame/RateAppAdvanced/Windows/";

    std::string defaultPath() const override { return DefaultWindowsFolder + prefabName() + ".prefab"; }
    virtual std::string prefabName() const = 0;

    static void Describe(TypeBuilder<RateAppWindowPrefabSettings>& type) {
        type.template Base<WindowPrefabSettings<T>>();
    }
};

class DoYouLikeOurGameSettings : public RateAppWindowPrefabSettings<DoYouLikeOurGameWindow> {
public:
    std::string title() const override { return "do you like our game"; }
    std::string prefabName() const override { return "DoYouLikeOurGameWindow"; }
};

class MessageToDevelopersSettings : public RateAppWindowPrefabSettings<MessageToDevelopersWindow> {
public:
    std::string title() const override { return "message to devs"; }
    std::string prefabName() const override { return "MessageToDevelopersWindow"; }
};

/// The windows and the timing for a game's own rating flow. The toolkit runs none.
class RateAppAdvancedSettings : public SettingsScriptable<RateAppAdvancedSettings> {
public:
    DoYouLikeOurGameSettings doYouLikeWindow;
    MessageToDevelopersSettings messageToDevelopersWindow;
    float startDelay = 300;  ///< Seconds.
    float nextDelay = 86400; ///< Seconds.
    int attempts = 3;

    static void Describe(TypeBuilder<RateAppAdvancedSettings>& type);
};

} // namespace OrvantaTools::UI
