#include "toolkit/ui/layout/ScreenSettings.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace OrvantaTools::UI {
namespace {

ScreenMargins SafeAreaMargins() {
    const Rect safe = Screen::safeArea();
    const Vector2 beyond = Vector2(Screen::size()) - safe.max();
    return {.topMargin = RoundToInt(beyond.y),
            .bottomMargin = RoundToInt(safe.y),
            .leftMargin = RoundToInt(safe.x),
            .rightMargin = RoundToInt(beyond.x)};
}

} // namespace

void ScreenMargins::Describe(TypeBuilder<ScreenMargins>& type) {
    type.Attribute(Serializable{})
        .Field("topMargin", &ScreenMargins::topMargin)
        .Field("bottomMargin", &ScreenMargins::bottomMargin)
        .Field("leftMargin", &ScreenMargins::leftMargin)
        .Field("rightMargin", &ScreenMargins::rightMargin);
}

const std::map<std::string, int> ScreenSettings::hardcodedNotchSize{
    {"HUAWEI EML-L29", 100}, {"iPhone10,3", 90}, {"iPhone10,6", 90}, {"iPhone11,8", 90}, {"iPhone11,2", 90},
    {"iPhone11,6", 90},      {"iPhone12,1", 90}, {"iPhone12,5", 90}, {"iPhone12,3", 90}, {"iPhone12,8", 90},
};

ScreenMargins ScreenSettings::margins() {
    const bool authored = Platform::current().device().facts.isEditor && instance();
    ScreenMargins margins = authored ? instance()->marginsInEditor : SafeAreaMargins();
    ApplyHardcodedMargins(margins);
    return margins;
}

void ScreenSettings::ApplyHardcodedMargins(ScreenMargins& margins) {
    const auto entry = hardcodedNotchSize.find(Platform::current().device().facts.model);
    if (entry != hardcodedNotchSize.end())
        margins.topMargin = entry->second;
}

void ScreenSettings::Describe(TypeBuilder<ScreenSettings>& type) {
    type.Base<SettingsScriptable>().Field("marginsInEditor", &ScreenSettings::marginsInEditor);
}

} // namespace OrvantaTools::UI
