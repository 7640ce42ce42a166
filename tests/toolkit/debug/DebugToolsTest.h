#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/DebugPanelHands.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/GameRoot.h"
#include "toolkit/debug/DebugTypes.h"
#include "toolkit/debug/panel/DebugPanel.h"
#include "toolkit/debug/performance/budget/DebugPerformanceSettings.h"
#include "toolkit/foundation/FoundationTypes.h"
#include "toolkit/ui/UITypes.h"

/// Outside the debug tools' namespace, like a game's root.
class BareRoot : public OrvantaTools::ECSGame::GameRootOf<BareRoot> {};

namespace OrvantaTools::DebugTools {

/// The real panel and its real pages, in a develop build of a game that has nothing else.
class DebugToolsTest : public DebugPanelHands<EngineTest> {
protected:
    void AddTypes(CodeModule& module) override {
        AddFoundationTypes(module);
        AddUITypes(module);
        ECSGame::AddECSGameTypes(module);
        AddDebugTypes(module);
        module.Add<BareRoot>();
    }

    void SetUp() override {
        WriteContent("settings/BuildModeSettings.json", "{}");
        EngineTest::SetUp();
    }

    /// Loads the panel with these pages and further settings, after any further objects.
    void LoadPanel(const std::vector<std::string>& pages, Json settings = Json::object(),
                   const std::string& objects = "{}") {
        for (const std::string& page : pages)
            settings["itemViews"].push_back("@debug/pages/" + page);
        WriteContent("settings/DebugPanelSettings.json", settings.dump());
        LoadObjects(objects + R"(,
            {"name": "Root", "components": {"BareRoot": {}}},
            {"name": "Services", "children": [{"name": "Events", "components": {"EventSystem": {}}}]},
            {"name": "Eye", "components": {"Camera": {}}},
            {"template": "debug/DebugPanel"})");
        Frames();
    }

    /// The same, with the panel open.
    void OpenPages(const std::vector<std::string>& pages, const std::string& objects = "{}") {
        LoadPanel(pages, Json::object(), objects);
        DebugPanel::instance()->setShown(true);
        Frames(2);
    }
};

} // namespace OrvantaTools::DebugTools
