#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/debug/widgets/NumberText.h"

#include <functional>
#include <optional>

namespace OrvantaTools::DebugTools {

/// A row of the configuration editor that shows a value.
class IDebugPanelParamEditor {
public:
    virtual ~IDebugPanelParamEditor() = default;

    /// Reads the value again.
    virtual void Show() = 0;
};

/// A row of text alone.
class DebugPanelParamEditorLabel : public Component {
public:
    Ref<Text> title;

    void Show(std::string_view text, int indent) { Show(title, text, indent); }
    /// Sets the label's text and its left margin.
    static void Show(Ref<Text> label, std::string_view text, int indent);

    static void Describe(TypeBuilder<DebugPanelParamEditorLabel>& type);
};

/// Base of a row that edits a `T` through a getter and a setter.
template <class T>
class DebugPanelParamEditor : public Component, public IDebugPanelParamEditor {
public:
    Ref<Text> title;
    std::function<T()> get;
    std::function<void(T)> set;

    /// Once for each row.
    virtual Ref<IDebugPanelParamEditor> Init(std::string_view name, int indent, std::function<T()> get,
                                             std::function<void(T)> set) {
        DebugPanelParamEditorLabel::Show(title, name, indent);
        this->get = std::move(get);
        this->set = std::move(set);
        Show();
        return this;
    }

    static void Describe(TypeBuilder<DebugPanelParamEditor>& type) {
        type.Field("title", &DebugPanelParamEditor::title);
    }
};

/// Stores the typed number when the edit ends. Any other text stays in the input and changes nothing.
template <class T>
class DebugPanelNumberEditor : public DebugPanelParamEditor<T> {
public:
    Ref<InputField> input;

    void Show() override { input->setText(NumberText::Write(this->get())); }

    Ref<IDebugPanelParamEditor> Init(std::string_view name, int indent, std::function<T()> get,
                                     std::function<void(T)> set) override {
        input->onEndEdit.Subscribe(this, [this](const std::string& text) {
            if (const std::optional<T> number = TryParse(text)) {
                this->set(*number);
                Show();
            }
        });
        return DebugPanelParamEditor<T>::Init(name, indent, std::move(get), std::move(set));
    }

    virtual std::optional<T> TryParse(std::string_view text) const { return NumberText::Parse<T>(text); }

    static void Describe(TypeBuilder<DebugPanelNumberEditor>& type) {
        type.template Base<DebugPanelParamEditor<T>>().Field("input", &DebugPanelNumberEditor::input);
    }

protected:
    DebugPanelNumberEditor() = default;
};

class DebugPanelIntEditor : public DebugPanelNumberEditor<int> {};
class DebugPanelFloatEditor : public DebugPanelNumberEditor<float> {};
class DebugPanelDoubleEditor : public DebugPanelNumberEditor<double> {};

class DebugPanelBoolEditor : public DebugPanelParamEditor<bool> {
public:
    Ref<Toggle> toggle;

    void Show() override { toggle->SetIsOnWithoutNotify(get()); }
    Ref<IDebugPanelParamEditor> Init(std::string_view name, int indent, std::function<bool()> get,
                                     std::function<void(bool)> set) override;

    static void Describe(TypeBuilder<DebugPanelBoolEditor>& type);
};

/// The templates of the rows.
class ConfigEditorTemplates : public Component {
public:
    Ref<DebugPanelBoolEditor> boolTemplate;
    Ref<DebugPanelFloatEditor> floatTemplate;
    Ref<DebugPanelDoubleEditor> doubleTemplate;
    Ref<DebugPanelIntEditor> intTemplate;
    Ref<DebugPanelParamEditorLabel> labelTemplate;

    static void Describe(TypeBuilder<ConfigEditorTemplates>& type);
};

} // namespace OrvantaTools::DebugTools
