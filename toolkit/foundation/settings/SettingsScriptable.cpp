#include "toolkit/foundation/settings/SettingsScriptable.h"

#include "engine/scene/Resources.h"
#include "toolkit/foundation/scene/OrvantaManager.h"

#include <fmt/format.h>

namespace OrvantaTools {

std::string SettingsScriptableBase::AssetName() const {
    return Value::Borrow(*this).type().name;
}

std::string SettingsScriptableBase::AssetPath() const {
    return fmt::format("{}/{}.asset", ParentFolder(), AssetName());
}

SettingsScriptableBase* SettingsScriptableBase::Load(const TypeDescriptor& type) {
    auto& defaults = static_cast<SettingsScriptableBase&>(Resources::Create(type, type.name));
    Object* authored = nullptr;
    try {
        authored = defaults.inResources() ? Resources::TryLoad(type, defaults.AssetName()) : nullptr;
    } catch (...) {
        Resources::Discard(defaults);
        throw;
    }
    if (authored || !defaults.canUseDefault()) {
        Resources::Discard(defaults);
        return static_cast<SettingsScriptableBase*>(authored);
    }
    return &defaults;
}

std::string SettingsScriptableBase::ParentFolder() const {
    return GeneratedFolderName() + (inResources() ? "/Resources" : "");
}

std::string SettingsScriptableBase::GeneratedFolderName() const {
    std::string folder(inOVTGeneratedFolder() ? OrvantaManager::GeneratedFolder
                                              : OrvantaManager::AssetsFolder);
    if (!inRepository())
        folder += "/LocalSettings";
    if (const std::optional<std::string> subFolder = SubFolder())
        folder += "/" + *subFolder;
    return folder;
}

} // namespace OrvantaTools
