#pragma once

#include "engine/reflect/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The built-in resource store: the files of content/, and the assets and templates made from them, each
/// loaded once and kept for the run. A faulty file throws `ContentError`, which names it and the place in it.
/// The format of scenes and templates is described in ObjectReader.h.
namespace Engine::Resources {

/// The folders to look in; a file in an earlier one hides that of a later one. For the host.
void SetFolders(std::vector<std::filesystem::path> folders);

/// Where the file with this path inside the content is. A path that leads out of the content names no file.
std::optional<std::filesystem::path> FindFile(const std::string& path);
/// The names, without their ending and sorted, of the files directly in `folder` that end in `extension`.
std::vector<std::string> List(const std::string& folder, const std::string& extension);
/// A file's bytes, or nothing when there is no such file.
std::optional<std::string> TryReadFile(const std::string& path);
Json ReadJson(const std::string& path);

/// For an asset class, the asset of that name. For `GameObject`, the root of content/templates/NAME.json; for
/// a component class, that component of it. Null when there is no such file.
Object* TryLoad(const TypeDescriptor& type, const std::string& name);
/// The same, but a missing file is an error too.
Object& Load(const TypeDescriptor& type, const std::string& name);

template <class T>
Ref<T> TryLoad(const std::string& name) {
    return static_cast<T*>(TryLoad(TypeOf<T>(), name));
}
template <class T>
Ref<T> Load(const std::string& name) {
    return &static_cast<T&>(Load(TypeOf<T>(), name));
}

/// An asset with its defaults, made by code. The store owns it but does not find it by its name.
Asset& Create(const TypeDescriptor& type, std::string name);
/// Destroys an asset that `Create` made and that nothing needs any more; references to it then test false.
void Discard(Asset& asset);
template <std::derived_from<Asset> T>
Ref<T> Create(std::string name) {
    return &static_cast<T&>(Create(TypeOf<T>(), std::move(name)));
}

/// The root of a template that code builds: a copy of `source`, or an empty object. It lives until destroyed.
Ref<GameObject> CreateTemplate(std::string name, Ref<GameObject> source = {});

} // namespace Engine::Resources
