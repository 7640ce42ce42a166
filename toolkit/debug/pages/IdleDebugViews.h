/*
 * Page classes that say where a page stands: `tab` names its tab and `module` names the page
 * within it. None of them overrides `OnPageCreated`, so the buttons, toggle and text that some
 * declare get no handler here. Listed in the panel's settings, such a page takes the same path as
 * a working one: it is grouped by tab, then copied when that tab is first shown. Two of the
 * classes ask for a whole tab instead of a place in a list.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/panel/ModuleDebugPanel.h"

#include <string>

namespace OrvantaTools::DebugTools {

// The pages of modules that this build leaves out. They keep their place in the panel, and bind no control.

class BonusDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> bonusButtonTemplate;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_BONUS"; }

    static void Describe(TypeBuilder<BonusDebugView>& type);
};

class HardCurrencyDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> x10;
    Ref<Button> div10;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_HARD_CURRENCY"; }

    static void Describe(TypeBuilder<HardCurrencyDebugView>& type);
};

class PlayerLevelDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> addLevelButton;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "ECS_PLAYER_LEVEL"; }

    static void Describe(TypeBuilder<PlayerLevelDebugView>& type);
};

class TutorialDebugView : public ECSModuleDebugPanel {
public:
    Ref<Toggle> tutorialEnabled;
    Ref<Text> shownChaprter;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "TUTORIAL"; }

    static void Describe(TypeBuilder<TutorialDebugView>& type);
};

class RateAppAdvancedDebugView : public ECSModuleDebugPanel {
public:
    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "RATE_APP_ADVANCED"; }
};

class LocalizationDebugView : public OVTModuleDebugPanel {
public:
    // Tabs are matched by exact text, so this must stay the same "common" that the service pages
    // use; "Common" would open a second tab.
    std::string tab() const override { return "common"; }
    std::string module() const override { return "LOCALIZATION"; }
};

class IAPDebugView : public OVTModuleDebugPanel {
public:
    std::string tab() const override { return "IAP"; }
    std::string module() const override { return "IAP"; }
    // By default `DebugPanelItemView` gives a page the whole tab only when its module name is
    // empty. This page has a name, so it has to ask.
    bool wholeTab() const override { return true; }
};

class AdsDebugView : public OVTModuleDebugPanel {
public:
    std::string tab() const override { return "Ads"; }
    std::string module() const override { return "ADS"; }
    // This counts only while the page comes first in its tab: a page with a lower `sortPriority`
    // would decide the layout instead.
    bool wholeTab() const override { return true; }
};

} // namespace OrvantaTools::DebugTools
