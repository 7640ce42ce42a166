/*
 * Fills the rows of the configuration editor: each gets a name indented by its depth, and a
 * boolean row also ties a toggle to a getter and a setter. A change of the toggle goes to the
 * setter, then the row reads the getter again.
 */
#include "toolkit/debug/config/DebugPanelParamEditor.h"

namespace OrvantaTools::DebugTools {

void DebugPanelParamEditorLabel::Show(Ref<Text> label, std::string_view text, int indent) {
    label->setText(text);
    // Each level adds 30 to a base margin of 5, so indent 0 gives 5 and indent 2 gives 65.
    label->margins.left = static_cast<float>(indent) * 30 + 5;
}

void DebugPanelParamEditorLabel::Describe(TypeBuilder<DebugPanelParamEditorLabel>& type) {
    type.Field("title", &DebugPanelParamEditorLabel::title);
}

Ref<IDebugPanelParamEditor> DebugPanelBoolEditor::Init(std::string_view name, int indent,
                                                       std::function<bool()> get,
                                                       std::function<void(bool)> set) {
    // Reading back after the write shows the value actually stored, even if the setter altered it.
    // `Show` sets the toggle without notifying, so this handler does not trigger itself.
    toggle->onValueChanged.Subscribe(this, [this](bool on) {
        this->set(on);
        Show();
    });
    return DebugPanelParamEditor::Init(name, indent, std::move(get), std::move(set));
}

void DebugPanelBoolEditor::Describe(TypeBuilder<DebugPanelBoolEditor>& type) {
    type.Base<DebugPanelParamEditor>().Field("toggle", &DebugPanelBoolEditor::toggle);
}

void ConfigEditorTemplates::Describe(TypeBuilder<ConfigEditorTemplates>& type) {
    type.Field("boolTemplate", &ConfigEditorTemplates::boolTemplate)
        .Field("floatTemplate", &ConfigEditorTemplates::floatTemplate)
        .Field("doubleTemplate", &ConfigEditorTemplates::doubleTemplate)
        .Field("intTemplate", &ConfigEditorTemplates::intTemplate)
        .Field("labelTemplate", &ConfigEditorTemplates::labelTemplate);
}

} // namespace OrvantaTools::DebugTools
