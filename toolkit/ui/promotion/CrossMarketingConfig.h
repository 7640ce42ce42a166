#pragma once

#include "engine/scene/Asset.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace OrvantaTools {

/// Another app that this one can promote.
struct CrossMarketingAppData {
    /// Stands for a store id that the app does not have.
    static constexpr const char* noId = "???????";

    int id = -1;
    std::string appName;
    std::string appleID = noId;
    std::string androidPackageId = noId;
    Ref<Sprite> icon;
    bool showIOS = true;
    bool showAndroid = true;

    static void Describe(TypeBuilder<CrossMarketingAppData>& type);
};

/// The table of promoted apps.
class CrossMarketingConfig : public Asset {
public:
    std::vector<CrossMarketingAppData> data;

    static void Describe(TypeBuilder<CrossMarketingConfig>& type);
};

} // namespace OrvantaTools
