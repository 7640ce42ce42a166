#pragma once

#include "toolkit/ui/windows/Window.h"

#include <string>

namespace OrvantaTools::UI {

/// How a settings asset refers to the template of a window of class `T`.
template <class T>
class WindowPrefabSettings {
public:
    virtual ~WindowPrefabSettings() = default;

    Ref<T> prefab;

    /// The template's label in an authoring tool.
    virtual std::string title() const = 0;
    /// Where an authoring tool proposes to keep the template.
    virtual std::string defaultPath() const = 0;

    static void Describe(TypeBuilder<WindowPrefabSettings>& type) {
        type.Attribute(Serializable{}).Field("prefab", &WindowPrefabSettings::prefab);
    }
};

} // namespace OrvantaTools::UI
