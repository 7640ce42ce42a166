#include "toolkit/foundation/settings/SettingsScriptable.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Resources.h"
#include "toolkit/foundation/scene/OrvantaManager.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace OrvantaTools {

std::string SettingsScriptableBase::AssetName() const {
    return Value::Borrow(*this).type().name;
}

std::string SettingsScriptableBase::AssetPath() const {
    return fmt::format("{}/{}.asset", ParentFolder(), AssetName());
}

namespace {

/// The objects with the constructor's values that stand in for missing assets, for as long as a run keeps
/// its assets.
PerRun<std::vector<std::unique_ptr<SettingsScriptableBase>>> standIns;

} // namespace

SettingsScriptableBase* SettingsScriptableBase::Load(const TypeDescriptor& type) {
    if (type.isAbstract || !type.operations.createObject)
        throw ContentError(fmt::format("{} is not an asset that can be created", type.name));
    std::unique_ptr<SettingsScriptableBase> defaults(
        static_cast<SettingsScriptableBase*>(type.operations.createObject()));
    if (Object* authored =
            defaults->inResources() ? Resources::TryLoad(type, defaults->AssetName()) : nullptr)
        return static_cast<SettingsScriptableBase*>(authored);
    return defaults->canUseDefault() ? standIns->emplace_back(std::move(defaults)).get() : nullptr;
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
