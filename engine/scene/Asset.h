#pragma once

#include "engine/core/Object.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Engine {

/// Shared data outside any scene: settings, a material, a picture, a sound. The resource store loads each
/// once by name and owns it for the run. Content refers to one by that name.
class Asset : public Object {
public:
    using Family = Asset;

    const std::string& name() const { return name_; }

    static void Describe(TypeBuilder<Asset>& type);

protected:
    Asset() = default;

private:
    friend class AssetStore;

    std::string name_;
};

/// An attribute of an asset class: where its assets come from. By default an asset is the JSON object of its
/// fields in content/settings/NAME.json.
struct AssetSource {
    static constexpr bool inherited = true;

    /// The folder of its JSON files.
    const char* folder = nullptr;
    /// In place of JSON: fills the asset from its `name()`. False when there is no such asset.
    bool (*load)(Asset& asset) = nullptr;
    /// After an asset was read from its JSON: may check or correct what the file said.
    void (*read)(Asset& asset) = nullptr;
};

} // namespace Engine
