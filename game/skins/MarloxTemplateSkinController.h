#pragma once

#include "game/skins/BaseHCSkinController.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

// The game's one set of skins.
namespace Marlox {

/// On every skin of the set.
struct HCTemplateSkin : Flag<HCTemplateSkin> {};
/// On the entity of the set.
struct HCTemplateSkinsTag : Flag<HCTemplateSkinsTag> {};

/// `Progress` keeps a skin locked until its gift bar is full.
enum class SkinLockType { None, Progress };
void Describe(TypeBuilder<SkinLockType>& type);

class MarloxTemplateSkinViewConfig : public BaseHCSkinViewConfig {
public:
    SkinLockType lockType = SkinLockType::None;

    bool StartLocked() const override { return GetStartLocked(); }
    bool GetStartLocked() const { return lockType == SkinLockType::Progress; }
    Ref<BaseHCSkinController> Controller() const override;

    static void Describe(TypeBuilder<MarloxTemplateSkinViewConfig>& type);
};

/// Lists the skins in the order of the shop.
class MarloxSkinViewConfigs : public ComponentHasInstance<MarloxSkinViewConfigs> {
public:
    std::vector<Ref<MarloxTemplateSkinViewConfig>> templateSkins;

    static void Describe(TypeBuilder<MarloxSkinViewConfigs>& type);
};

class MarloxTemplateSkinController : public BaseHCSkinControllerOf<HCTemplateSkinsTag, HCTemplateSkin> {
public:
    SkinConfigs viewConfigs() const override;
    Ref<IHCMoneyController> MoneyController() const override;
    std::string NameInAnalytics() const override;
};

} // namespace Marlox
