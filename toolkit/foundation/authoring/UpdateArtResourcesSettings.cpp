/*
 * Decides whether the art folders have been chosen and describes the settings by field name.
 */
#include "toolkit/foundation/authoring/UpdateArtResourcesSettings.h"

namespace OrvantaTools {

bool UpdateArtResourcesSettings::setupDone() const {
    const auto chosen = [](const std::string& folder) {
        // A new object starts with the placeholder in its folder fields, so that text counts as
        // unchosen, just like an empty one. The comparison is exact, and whether the folder exists
        // isn't checked.
        return !folder.empty() && folder != placeholderFolder;
    };
    // The folder for postprocessed art has no say here.
    return chosen(folder_in_assets) && chosen(folder_external);
}

void UpdateArtResourcesSettings::Describe(TypeBuilder<UpdateArtResourcesSettings>& type) {
    using Self = UpdateArtResourcesSettings;
    type.Base<SettingsScriptable>()
        .Field("examplePath", &Self::examplePath)
        .Field("folder_in_assets", &Self::folder_in_assets)
        .Field("folder_external", &Self::folder_external)
        .Field("postProcessing", &Self::postProcessing)
        .Field("folder_external_postprocessed", &Self::folder_external_postprocessed)
        .Field("clipAlpha", &Self::clipAlpha)
        .Field("clipAlphaThreshold", &Self::clipAlphaThreshold);
}

} // namespace OrvantaTools
