#pragma once

#include "engine/scene/Asset.h"
#include "toolkit/foundation/Toolkit.h"

#include <optional>
#include <string>

namespace OrvantaTools {

/// What all `SettingsScriptable` classes share.
class SettingsScriptableBase : public Asset {
public:
    /// The name under which the resource store is asked: that of the class, without its namespace.
    virtual std::string AssetName() const;
    /// Where the authoring tool keeps the asset.
    std::string AssetPath() const;

    static void Describe(TypeBuilder<SettingsScriptableBase>&) {}

protected:
    SettingsScriptableBase() = default;

    static SettingsScriptableBase* Load(const TypeDescriptor& type);

    virtual std::optional<std::string> SubFolder() const { return std::nullopt; }
    virtual std::string ParentFolder() const;
    virtual bool inResources() const { return true; }
    /// Whether the constructor's values may stand in for a missing asset.
    virtual bool canUseDefault() const { return true; }
    /// Whether all developers share the asset.
    virtual bool inRepository() const { return true; }
    virtual bool inOVTGeneratedFolder() const { return true; }

private:
    std::string GeneratedFolderName() const;
};

/// Base of a settings class, `TSelf`. Its one object comes from content/settings/CLASS.json, or has the
/// constructor's values when there is no such file. Changes to it last for the run and are never saved.
template <class TSelf>
class SettingsScriptable : public SettingsScriptableBase {
public:
    /// Loaded on first use.
    static Ref<TSelf> instance() {
        if (!_instance)
            _instance = LoadFromResources();
        return _instance;
    }

    /// Empty only when there is no asset and the class allows no default.
    static Ref<TSelf> LoadFromResources() { return static_cast<TSelf*>(Load(TypeOf<TSelf>())); }

    static void Describe(TypeBuilder<SettingsScriptable>& type) {
        type.template Base<SettingsScriptableBase>();
    }

protected:
    SettingsScriptable() = default;

private:
    static inline Ref<TSelf> _instance;
};

} // namespace OrvantaTools
