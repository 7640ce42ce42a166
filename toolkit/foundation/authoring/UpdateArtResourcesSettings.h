#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <cstdint>
#include <string_view>

namespace OrvantaTools {

/// Where the authoring tool fetches one developer's art from.
class UpdateArtResourcesSettings : public SettingsScriptable<UpdateArtResourcesSettings> {
public:
    static constexpr std::string_view placeholderFolder = R"(D:\folder\folder)";

    std::string examplePath;
    std::string folder_in_assets{placeholderFolder};
    std::string folder_external{placeholderFolder};
    bool postProcessing = false;
    std::string folder_external_postprocessed{placeholderFolder};
    bool clipAlpha = false;
    std::uint8_t clipAlphaThreshold = 10;

    /// Whether both ends of the copy have been chosen.
    bool setupDone() const;

    static void Describe(TypeBuilder<UpdateArtResourcesSettings>& type);

protected:
    bool inResources() const override { return false; }
    bool inRepository() const override { return false; }
};

} // namespace OrvantaTools
