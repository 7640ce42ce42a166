#pragma once

#include "engine/scene/Transform.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <string_view>

// Call points for an authoring tool. In the game they do nothing and find nothing.
namespace OrvantaTools {

/// An attribute of a list field: which field of an element gives that element its title.
struct CollectionElementTitleAttribute {
    std::string elementFieldName;
};

/// The kinds of asset that a search can ask for.
enum class TypeFilterName { Prefab, Script, Folder, Material, FontAsset, Font };

namespace AssetByTypeAndName {

template <class T>
Ref<T> Find(std::string_view /*fileName*/, TypeFilterName /*type*/, bool /*okIfNotFound*/ = false) {
    return {};
}

} // namespace AssetByTypeAndName

// clang-format off
namespace PrefabUtils {
inline bool IsPrefabOpening() { return false; }
inline Ref<GameObject> openedPrefab() { return {}; }
inline void SetPrefabDirty() {}
inline Ref<GameObject> InstantiatePrefab(Ref<GameObject> /*source*/, Ref<Transform> /*parent*/) { return {}; }
} // namespace PrefabUtils

namespace SettingsScriptableUtils {
inline void SetChanged(Ref<Transform> /*changed*/) {}
} // namespace SettingsScriptableUtils

namespace Utils {
inline bool IsTemplateOpened() { return false; }
inline bool TemplateChangesAllowed(Ref<GameObject> /*go*/) { return true; }
} // namespace Utils
// clang-format on

} // namespace OrvantaTools
