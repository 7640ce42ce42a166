#pragma once

#include "engine/reflect/MemberDescriptor.h"
#include "engine/reflect/TypeDescriptor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "toolkit/debug/config/DebugPanelParamEditor.h"
#include "toolkit/foundation/balance/BalanceSettings.h"
#include "toolkit/foundation/reflection/MemberAccess.h"

#include <functional>
#include <string>
#include <vector>

namespace OrvantaTools::DebugTools {

/// Edits a live configuration, with a row for each of its described members: an input for a number, a toggle
/// for a flag, a label for an enumeration, and indented rows for a list or a `Serializable` class.
class DebugPanelConfigEditor : public Component {
public:
    Ref<ConfigEditorTemplates> templates;
    Ref<Transform> parent; ///< Holds the rows; the editor's own object when absent.

    /// Empty while there is nothing to edit.
    virtual Ref<BalanceSettings> configInstance() const = 0;
    /// Makes all rows anew.
    virtual void UpdateView();
    /// Reads every value again. When a list has lost an element that has a row, it makes all rows anew.
    void Show();

    static void Describe(TypeBuilder<DebugPanelConfigEditor>& type);

protected:
    void OnCreated() override { UpdateView(); }

private:
    /// Finds an object afresh for each use, since an import may move or drop what lies inside a list.
    using Source = std::function<Value()>;

    /// A member of an object or, with an index, one element of that member.
    struct Param {
        static constexpr int wholeMember = -1;

        Source source;
        const MemberDescriptor* member;
        int ind = wholeMember;

        std::string name() const;
        const TypeDescriptor& GetType() const;
        /// Both throw `OutOfRangeError` for an element that is gone.
        Value GetValue() const;
        void SetValue(const Value& value) const;
    };

    void CreateParamEditorsForClassMembers(const Source& source, int indent);
    void CreateParamEditor(const Param& param, int indent);
    void CreateListEditors(const Param& list, int indent);
    template <class T>
    void CreateValueEditor(Ref<DebugPanelParamEditor<T>> rowTemplate, const Param& param, int indent);
    void CreateLabel(std::string_view text, int indent);

    std::vector<Ref<IDebugPanelParamEditor>> editors;
};

/// The editor of the configuration that it is given.
class ConfigEditorFromComponent : public DebugPanelConfigEditor {
public:
    Ref<BalanceSettings> config;

    Ref<BalanceSettings> configInstance() const override { return config; }
    void SetConfig(Ref<BalanceSettings> config);

    static void Describe(TypeBuilder<ConfigEditorFromComponent>& type);
};

} // namespace OrvantaTools::DebugTools
