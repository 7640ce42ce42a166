#pragma once

#include "engine/render/Sprite.h"
#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <vector>

// How the toolkit's skin screens picture each skin. These classes only hold what is authored.
namespace OrvantaTools::ECSGame {

class SkinViewConfig {
public:
    Ref<Sprite> ico;
    bool startUnlocked = false;

    static void Describe(TypeBuilder<SkinViewConfig>& type);
};

/// A skin that is bought.
class MoneySkinViewConfig : public SkinViewConfig {
public:
    static void Describe(TypeBuilder<MoneySkinViewConfig>& type);
};

/// A skin that is unlocked by playing.
class ProgressSkinViewConfig : public SkinViewConfig {
public:
    Ref<Sprite> icoFilled;

    static void Describe(TypeBuilder<ProgressSkinViewConfig>& type);
};

class MoneySkinsViewConfig : public ComponentHasInstance<MoneySkinsViewConfig> {
public:
    std::vector<MoneySkinViewConfig> items;

    static void Describe(TypeBuilder<MoneySkinsViewConfig>& type);
};

class ProgressSkinsViewConfig : public ComponentHasInstance<ProgressSkinsViewConfig> {
public:
    std::vector<ProgressSkinViewConfig> items;

    static void Describe(TypeBuilder<ProgressSkinsViewConfig>& type);
};

} // namespace OrvantaTools::ECSGame
