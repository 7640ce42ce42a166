/*
 * Finds content files in an ordered list of folders and makes assets and templates from them.
 * TryLoad sends asset classes to the AssetStore and other types to ObjectReader's templates, and
 * Load turns its null into an error. File text passes from FindFile through TryReadFile to
 * ReadJson, which puts the path in front of a parse error.
 */
#include "engine/scene/Resources.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Engine {

// Owns every asset in owned_ and finds the loaded ones through plain pointers in loaded_. The key
// holds the type as well, so one name under two types means two assets. A null entry records that
// a source's load function reported failure.
class AssetStore {
public:
    // The type must derive from Asset, because the cast does not check it. The new asset is not
    // entered in loaded_; TryLoad does that itself.
    Asset& Create(const TypeDescriptor& type, std::string name) {
        if (type.isAbstract || !type.operations.createObject)
            throw ContentError(fmt::format("{} is not an asset that can be created", type.name));
        Asset& asset = *owned_.emplace_back(static_cast<Asset*>(type.operations.createObject()));
        asset.name_ = std::move(name);
        return asset;
    }

    // Only owned_ is searched, so this is for assets from Create. One that TryLoad made would
    // still have its pointer in loaded_.
    void Discard(Asset& asset) {
        std::erase_if(owned_, [&](const std::unique_ptr<Asset>& owned) { return owned.get() == &asset; });
    }

    Asset* TryLoad(const TypeDescriptor& type, const std::string& name) {
        const Key key(&type, name);
        // A known null is returned as it is, so a load function that reported failure is not run
        // again.
        if (const auto known = loaded_.find(key); known != loaded_.end())
            return known->second;
        // The type must carry an AssetSource attribute, as the result is dereferenced at once.
        const AssetSource& source = *type.FindAttribute<AssetSource>();
        const std::string file = source.load ? "" : fmt::format("{}/{}.json", source.folder, name);
        // A missing file leaves no entry, so a later call looks for it again.
        if (!source.load && !Resources::FindFile(file))
            return nullptr;

        // Known before it is read, so that assets may refer to each other.
        Asset* asset = loaded_[key] = &Create(type, name);
        try {
            if (!source.load) {
                ObjectReader(file).ReadAsset(*asset, Resources::ReadJson(file));
                if (source.read)
                    source.read(*asset);
            } else if (!source.load(*asset))
                asset = loaded_[key] = nullptr;
        } catch (...) {
            // Only the entry goes, so the next request tries afresh. The asset stays in owned_,
            // and assets that already took a pointer to it still point to a live object.
            loaded_.erase(key);
            throw;
        }
        return asset;
    }

private:
    using Key = std::pair<const TypeDescriptor*, std::string>;

    std::vector<std::unique_ptr<Asset>> owned_;
    std::map<Key, Asset*> loaded_;
};

namespace {

PerRun<std::vector<std::filesystem::path>> contentFolders;
PerRun<AssetStore> assets;

// An absolute path would replace the folder it is joined to, and a null character would cut the
// path short in system calls. Any ".." part is refused, even in "a/../b", but a name such as
// "a..b" passes.
bool StaysInside(const std::filesystem::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end() &&
           path.native().find('\0') == std::string::npos;
}

} // namespace

void Resources::SetFolders(std::vector<std::filesystem::path> folders) {
    *contentFolders = std::move(folders);
}

std::optional<std::filesystem::path> Resources::FindFile(const std::string& path) {
    // With an error code, a folder that cannot be examined counts as one without the file instead
    // of throwing.
    std::error_code ignored;
    if (StaysInside(path))
        for (const std::filesystem::path& folder : *contentFolders)
            if (std::filesystem::is_regular_file(folder / path, ignored))
                return folder / path;
    return std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder, const std::string& extension) {
    // The set sorts the names and merges equal ones, so "menu.json" in two roots gives a single
    // "menu".
    std::set<std::string> names;
    // A root that lacks the folder yields an empty iteration, not an exception.
    std::error_code ignored;
    for (const std::filesystem::path& root : *contentFolders)
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ignored))
            if (entry.path().extension() == extension)
                names.insert(entry.path().stem());
    return {names.begin(), names.end()};
}

std::optional<std::string> Resources::TryReadFile(const std::string& path) {
    const auto file = FindFile(path);
    if (!file)
        return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    // A file that exists but does not open is an error, so callers do not mistake it for a missing
    // one.
    if (!stream)
        throw ContentError(fmt::format("{}: the file cannot be read", path));
    return (std::ostringstream() << stream.rdbuf()).str();
}

Json Resources::ReadJson(const std::string& path) {
    const std::optional<std::string> text = TryReadFile(path);
    if (!text)
        throw ContentError(fmt::format("{}: there is no such file", path));
    try {
        return ParseJson(*text);
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

Object* Resources::TryLoad(const TypeDescriptor& type, const std::string& name) {
    if (type.Is(TypeOf<Asset>()))
        return assets->TryLoad(type, name);
    GameObject* root = ObjectReader::FindTemplate(name);
    // A missing template returns null here, before the component lookup needs a root.
    if (!root || &type == &TypeOf<GameObject>())
        return root;
    if (const Ref<Component> component = root->GetComponent(type))
        return component.get();
    // The template exists but does not fit the request, so even TryLoad throws.
    throw ContentError(fmt::format("templates/{}.json: its root has no {}", name, type.name));
}

Object& Resources::Load(const TypeDescriptor& type, const std::string& name) {
    if (Object* found = TryLoad(type, name))
        return *found;
    throw ContentError(
        fmt::format("there is no {} \"{}\"", type.Is(TypeOf<Asset>()) ? type.name : "template", name));
}

Asset& Resources::Create(const TypeDescriptor& type, std::string name) {
    return assets->Create(type, std::move(name));
}

void Resources::Discard(Asset& asset) {
    assets->Discard(asset);
}

Ref<GameObject> Resources::CreateTemplate(std::string name, Ref<GameObject> source) {
    GameObject& root = source.isSet() ? Hierarchy::Copy(*source, nullptr)
                                      : Hierarchy::NewObject({}, TypeOf<Transform>(), nullptr);
    root.setName(std::move(name));
    return &root;
}

} // namespace Engine
