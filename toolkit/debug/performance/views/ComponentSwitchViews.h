#pragma once

#include "engine/render/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// Base of a view that lists some components of the scene and switches the chosen one, with its object.
class ComponentSwitchView : public Component {
public:
    Ref<Text> status;
    Ref<Toggle> selectedOn;
    /// Set while the view changes its own controls, whose change events it then ignores.
    bool programChange = false;

    /// Lists the components again, keeping the chosen place while there is one.
    void UpdateView();
    /// Does nothing while the list is empty.
    void OnEnabledChanged(bool on);

    static void Describe(TypeBuilder<ComponentSwitchView>& type);

protected:
    virtual Ref<Dropdown> choice() const = 0;
    /// Finds the components anew and keeps them as the listed ones.
    virtual std::vector<Ref<Component>> FindAgain() = 0;
    /// Of the number listed and the number of those enabled.
    virtual fmt::format_string<std::size_t, std::ptrdiff_t> statusFormat() const = 0;

    /// What a change of the chosen place does.
    void OnChosen();

    void OnCreated() override;
    void OnActivated() override { UpdateView(); }

private:
    Ref<Component> selected() const;

    std::vector<Ref<Component>> listed_;
};

/// Switches cameras.
class DebugCamerasPerformance : public ComponentSwitchView {
public:
    Ref<Dropdown> camerasSelector;
    std::vector<Ref<Camera>> cams; ///< As listed.

    void OnCameraIndChanged(int) { OnChosen(); }

    static void Describe(TypeBuilder<DebugCamerasPerformance>& type);

protected:
    Ref<Dropdown> choice() const override { return camerasSelector; }
    std::vector<Ref<Component>> FindAgain() override;
    fmt::format_string<std::size_t, std::ptrdiff_t> statusFormat() const override {
        return "{} cameras, {} enabled";
    }

    void OnCreated() override;
};

/// Switches root canvases, except those with "Template" in their object's name.
class DebugCanvasPerformance : public ComponentSwitchView {
public:
    Ref<Dropdown> selector;
    std::vector<Ref<Canvas>> canvases; ///< As listed.

    void OnIndChanged(int) { OnChosen(); }

    static void Describe(TypeBuilder<DebugCanvasPerformance>& type);

protected:
    Ref<Dropdown> choice() const override { return selector; }
    std::vector<Ref<Component>> FindAgain() override;
    fmt::format_string<std::size_t, std::ptrdiff_t> statusFormat() const override {
        return "{} canvases, {} enabled";
    }

    void OnCreated() override;
};

} // namespace OrvantaTools::DebugTools
