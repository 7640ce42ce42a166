#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "toolkit/debug/panel/DebugPanelSettings.h"
#include "toolkit/debug/widgets/NumberText.h"
#include "toolkit/foundation/reflection/EnumValues.h"
#include "toolkit/foundation/sequences/Sequence.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// Base of a page of the debug panel. The panel's settings list it as a template, which is copied when its
/// tab is first shown.
class DebugPanelItemView : public Component {
public:
    struct Place {
        std::string tab;
        std::string module; ///< The heading above the page.
    };

    static Ref<DebugPanelSettings> settings() { return DebugPanelSettings::instance(); }

    virtual Place whereToShow() const = 0;
    /// Whether the page fills its tab, in place of standing in a list under a heading.
    virtual bool wholeTab() const { return whereToShow().module.empty(); }
    /// Within a tab the lowest comes first. The lower a tab's lowest, the later the tab.
    virtual float sortPriority() const { return 0; }
    /// For authoring tools; the panel goes by its settings.
    virtual bool showInDebugPanel() const { return true; }
    /// Called on the template, while the panel makes its tabs.
    virtual void OnDebugPanelCreated() {}

    static void Describe(TypeBuilder<DebugPanelItemView>&) {}

protected:
    void OnFrame() override { OnPageFrame(); }
    virtual void OnPageFrame() {}
    void OnActivated() override { OnPageActivated(); }
    /// Sets the bound controls from their getters.
    virtual void OnPageActivated();
    void OnCreated() override { OnPageCreated(); }
    /// The place to bind controls.
    virtual void OnPageCreated() {}

    // Each binds a control: it shows `get` whenever the page is activated, and passes every change to `set`.
    void AddToggle(Ref<Toggle> toggle, std::function<bool()> get, std::function<void(bool)> set);
    void AddInput(Ref<InputField> input, std::function<std::string()> get,
                  std::function<void(const std::string&)> set);

    /// `AddInput` for an `int` or a `float`. A text that is no such number changes nothing.
    template <class T>
    void AddNumberInput(Ref<InputField> input, std::function<T()> get, std::function<void(T)> set) {
        AddInput(
            input, [get] { return NumberText::Write(get()); },
            [set](const std::string& text) {
                if (const std::optional<T> number = NumberText::Parse<T>(text))
                    set(*number);
            });
    }

    /// A radio group, with one toggle for each value of `T` in ascending order. Throws `OutOfRangeError` when
    /// there are too few.
    template <class T>
    void AddEnumToggles(std::function<T()> get, std::function<void(T)> set,
                        const std::vector<Ref<Toggle>>& group) {
        const std::vector<T> values = Utils::EnumValues<T>();
        for (int i = 0; i < std::ssize(values); ++i) {
            const T value = values[i];
            AddToggle(
                Utils::At(group, i), [=] { return get() == value; },
                [=](bool on) {
                    if (on)
                        set(value);
                    for (int other = 0; other < std::ssize(values); ++other)
                        Utils::At(group, other)->SetIsOnWithoutNotify(values[other] == get());
                });
        }
    }

    void UpdateTogglesView();
    void UpdateInputsView();

private:
    struct ToggleSetup {
        Ref<Toggle> toggle;
        std::function<bool()> get;
    };

    struct TextFieldSetup {
        Ref<InputField> input;
        std::function<std::string()> get;
    };

    std::vector<ToggleSetup> toggles;
    std::vector<TextFieldSetup> inputs;
};

} // namespace OrvantaTools::DebugTools
