#pragma once

#include "toolkit/foundation/scene/ComponentHasInstance.h"

#include <string_view>

namespace OrvantaTools {

/// The toolkit's manager, placed in the scenes. The first one survives scene loads; a later one destroys its
/// own object and is never published.
class OrvantaManager : public ComponentHasInstance<OrvantaManager> {
public:
    // Folders of the authoring tool.
    static constexpr std::string_view AssetsFolder = "Assets";
    static constexpr std::string_view MainPluginName = "OrvantaTools";
    static constexpr std::string_view MainPluginFolder = "Assets/OrvantaTools";
    static constexpr std::string_view GeneratedFolder = "Assets/OrvantaToolsGenerated";

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    bool surplus_ = false;
};

} // namespace OrvantaTools
