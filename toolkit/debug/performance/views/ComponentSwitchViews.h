#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools::DebugTools {

/// Base of a view that lists some components of the scene and switches the chosen one, with its object.
class ComponentSwitchView : public Component {
public:
    Ref<Text> status;
    Ref<Dropdown> selector;
    Ref<Toggle> selectedOn;

    /// Lists the components again, keeping the chosen place while there is one.
    void UpdateView();
    void OnIndChanged(int) { UpdateView(); }
    /// Does nothing while the list is empty.
    void OnEnabledChanged(bool on);

    static void Describe(TypeBuilder<ComponentSwitchView>& type);

protected:
    virtual std::vector<Ref<Component>> FindComponents() const = 0;
    /// What the status calls them, in the plural.
    virtual std::string_view noun() const = 0;

    void OnCreated() override;
    void OnActivated() override { UpdateView(); }

private:
    Ref<Component> selected() const;

    std::vector<Ref<Component>> listed_;
};

/// Switches cameras.
class DebugCamerasPerformance : public ComponentSwitchView {
protected:
    std::vector<Ref<Component>> FindComponents() const override;
    std::string_view noun() const override { return "cameras"; }
};

/// Switches root canvases, except those with "Template" in their object's name.
class DebugCanvasPerformance : public ComponentSwitchView {
protected:
    std::vector<Ref<Component>> FindComponents() const override;
    std::string_view noun() const override { return "canvases"; }
};

} // namespace OrvantaTools::DebugTools
