/*
 * Turns the described members of a configuration into rows by walking them recursively. Each class
 * passes its members to `CreateParamEditor`, which picks an input, a label or a deeper walk by the
 * member's type. A row holds no pointer to its value but a `Param`, which finds the value again
 * from the configuration at each read and write. `Show` refreshes the inputs in place, and
 * `UpdateView` destroys and rebuilds everything.
 */
#include "toolkit/debug/config/DebugPanelConfigEditor.h"

#include "engine/reflect/TypeOf.h"
#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/reflection/MemberScope.h"
#include "toolkit/foundation/reflection/ReflectionUtils.h"
#include "toolkit/foundation/scene/SceneObjects.h"

#include <algorithm>

namespace OrvantaTools::DebugTools {

void DebugPanelConfigEditor::UpdateView() {
    if (!parent)
        parent = transform();
    // Clears every child of `parent`, so nothing but rows should be kept under it.
    Utils::DestroyChildrenImmediate(parent);
    editors.clear();
    // The lambda keeps its own reference to the configuration, since the rows go on using it after
    // this call has returned.
    if (const Ref<BalanceSettings> config = configInstance())
        CreateParamEditorsForClassMembers([config] { return Value::Borrow(*config); }, 0);
}

// Only inputs and toggles are in `editors`. Labels, among them enumeration values and list counts,
// keep their text until the rows are rebuilt, and an element added to a list gets its row only
// then.
void DebugPanelConfigEditor::Show() {
    try {
        for (const Ref<IDebugPanelParamEditor> editor : editors)
            editor->Show();
    } catch (const OutOfRangeError&) {
        // One lost element is enough to rebuild all rows, as the indices of the others may no
        // longer fit either.
        UpdateView();
    }
}

void DebugPanelConfigEditor::Describe(TypeBuilder<DebugPanelConfigEditor>& type) {
    type.Field("templates", &DebugPanelConfigEditor::templates)
        .Field("parent", &DebugPanelConfigEditor::parent);
}

// Element 2 of a member `prices` is called "prices[2]".
std::string DebugPanelConfigEditor::Param::name() const {
    return ind == wholeMember ? member->name : fmt::format("{}[{}]", member->name, ind);
}

const TypeDescriptor& DebugPanelConfigEditor::Param::GetType() const {
    const TypeDescriptor& declared = *ReflectionUtils::GetFieldPropertyType(member);
    return ind == wholeMember ? declared : *declared.elementType;
}

Value DebugPanelConfigEditor::Param::GetValue() const {
    const Value whole = ReflectionUtils::GetValue(member, source());
    // The list is read anew before its slot is looked up, so a list that has shrunk is noticed
    // here.
    return ind == wholeMember ? whole : GetType().Load(whole.type().ElementSlot(whole, ind));
}

void DebugPanelConfigEditor::Param::SetValue(const Value& value) const {
    if (ind == wholeMember)
        return ReflectionUtils::SetValue(member, source(), value);
    const Value list = ReflectionUtils::GetValue(member, source());
    // Writes into the slot alone and does not set the member, so the setter of a list property is
    // not called for an element.
    GetType().Store(list.type().ElementSlot(list, ind), value);
}

// Adds rows for the properties first and then for the fields, each at the given indent. The source
// is called once here, just for the type; the rows call it again for their values.
void DebugPanelConfigEditor::CreateParamEditorsForClassMembers(const Source& source, int indent) {
    using ReflectionUtils::MemberScope;
    const TypeDescriptor& type = source().type();
    const auto addRows = [&](const MemberDescriptor* member) {
        // True for members declared by `BalanceSettings` itself or by one of its bases. Those are
        // common to all configurations, so only what the subclasses add gets rows.
        const bool ofEveryConfig = TypeOf<BalanceSettings>().Is(*member->declaringType);
        if (!ofEveryConfig && !member->FindAttribute<NonSerialized>())
            CreateParamEditor({source, member}, indent);
    };
    // An editor has to read and write without arguments, which rules out read-only, write-only and
    // indexed properties.
    for (const PropertyDescriptor* property : ReflectionUtils::GetProperties(type, MemberScope::Instance))
        if (property->canRead() && property->canWrite() && property->indexTypes.empty())
            addRows(property);
    std::ranges::for_each(ReflectionUtils::GetFields(type, MemberScope::Instance), addRows);
}

// The first branch that fits decides, and a type that fits none gets no row at all.
void DebugPanelConfigEditor::CreateParamEditor(const Param& param, int indent) {
    const TypeDescriptor& type = param.GetType();
    if (type.Is(TypeOf<float>())) {
        CreateValueEditor<float>(templates->floatTemplate, param, indent);
    } else if (type.Is(TypeOf<double>())) {
        CreateValueEditor<double>(templates->doubleTemplate, param, indent);
    } else if (type.Is(TypeOf<int>())) {
        CreateValueEditor<int>(templates->intTemplate, param, indent);
    } else if (type.Is(TypeOf<bool>())) {
        CreateValueEditor<bool>(templates->boolTemplate, param, indent);
    } else if (type.isEnum()) {
        CreateLabel(param.name() + " = " + type.EnumName(type.operations.number(param.GetValue().address())),
                    indent);
    } else if (type.kind == TypeKind::List) {
        CreateListEditors(param, indent);
    } else if (type.kind == TypeKind::Class && type.FindAttribute<Serializable>() && param.GetValue()) {
        CreateLabel(param.name(), indent);
        // The new source wraps a copy of `param`, which has its own source inside. A deeply nested
        // value is thus found by going down from the configuration step by step.
        CreateParamEditorsForClassMembers([param] { return param.GetValue(); }, indent + 1);
    }
}

// A list `prices` of three integers at indent 0 gives the label "prices(3)" and the rows
// "prices[0]" to "prices[2]" at indent 1. For a list of classes, indent 1 holds the bare index and
// indent 2 the members.
void DebugPanelConfigEditor::CreateListEditors(const Param& list, int indent) {
    const TypeDescriptor& type = list.GetType();
    const int count = static_cast<int>(type.operations.size(list.GetValue().address()));
    CreateLabel(fmt::format("{}({})", list.name(), count), indent);
    for (int ind = 0; ind < count; ++ind) {
        // Refers to the element by the list's member and an index instead of its address, which
        // would not survive a change of the list.
        const Param element{list.source, list.member, ind};
        if (!type.elementType->isClass()) {
            CreateParamEditor(element, indent + 1);
            continue;
        }
        CreateLabel(std::to_string(ind), indent + 1);
        // What a reference points to is no part of the configuration, and may lead back to it.
        if (type.elementType->kind == TypeKind::Class)
            CreateParamEditorsForClassMembers([element] { return element.GetValue(); }, indent + 2);
    }
}

template <class T>
void DebugPanelConfigEditor::CreateValueEditor(Ref<DebugPanelParamEditor<T>> rowTemplate, const Param& param,
                                               int indent) {
    const Ref<DebugPanelParamEditor<T>> row = Instantiate(rowTemplate, parent);
    row->gameObject()->setName(param.name());
    // Both lambdas copy `param`, since the caller's one is often a temporary and the row outlives
    // it.
    editors.push_back(row->Init(
        param.name(), indent, [param] { return param.GetValue().Get<T>(); },
        [param](T value) { param.SetValue(Value::Of(value)); }));
}

// The label is not added to `editors`, so `Show` does not reach it.
void DebugPanelConfigEditor::CreateLabel(std::string_view text, int indent) {
    Instantiate(templates->labelTemplate, parent)->Show(text, indent);
}

// The configuration must be stored first, because `UpdateView` asks for it through
// `configInstance`. An empty one leaves the editor without rows.
void ConfigEditorFromComponent::SetConfig(Ref<BalanceSettings> config) {
    this->config = config;
    UpdateView();
}

void ConfigEditorFromComponent::Describe(TypeBuilder<ConfigEditorFromComponent>& type) {
    type.Base<DebugPanelConfigEditor>().Field("config", &ConfigEditorFromComponent::config);
}

} // namespace OrvantaTools::DebugTools
