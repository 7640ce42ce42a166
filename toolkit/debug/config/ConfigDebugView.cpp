/*
 * Builds one inner tab with an editor for each balance configuration and keeps the editors for
 * later refreshes. Creation subscribes to imports and then builds the tabs. After that, an import
 * only makes the existing editors read their values again, while a call of `UpdateView` throws all
 * tabs away and starts over.
 */
#include "toolkit/debug/config/ConfigDebugView.h"

#include "engine/scene/Lifetime.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/debug/panel/LanscapeDebugPanelView.h"
#include "toolkit/foundation/balance/BalanceSettings.h"
#include "toolkit/foundation/balance/ConfigExportImport.h"
#include "toolkit/foundation/reflection/MemberAccess.h"
#include "toolkit/foundation/reflection/ReflectionUtils.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/sequences/Ordering.h"
#include "toolkit/ui/layout/FillParentRect.h"

namespace OrvantaTools::DebugTools {

void ConfigDebugView::UpdateView() {
    Utils::DestroyChildrenImmediate(tabsParent);
    tabsView->Clear();
    // The old editors were children of `tabsParent` and are destroyed by now, so their references
    // must go too.
    configEditors.clear();

    // The type name separates configurations of the same name: two called "Main" are ordered by
    // the text in parentheses.
    Utils::SortBy(BalanceSettings::instances(), [](Ref<BalanceSettings> config) {
        return fmt::format("{} ({})", config->name(), config->type().fullName);
    });
    for (const Ref<BalanceSettings> config : BalanceSettings::instances()) {
        const Ref<ConfigEditorFromComponent> editor = Instantiate(tabTemplate, tabsParent);
        UI::FillParentRect::Fill(RectOf(editor));
        // The title is looked up by the property's name at run time, so renaming `tabName` in a
        // configuration means changing this text as well.
        tabsView->AddTab(ReflectionUtils::GetProperty<std::string>(Value::Of(config), "tabName"),
                         editor->gameObject(), tabButtonTemplate);
        // Hands over the configuration and thereby builds the editor's rows for it.
        editor->SetConfig(config);
        configEditors.push_back(editor);
    }
    // Has to follow the loop, because the start tab is chosen by index among the tabs just added.
    tabsView->SetShownTab(tabsView->startTabInd);
    LanscapeDebugPanelView::Init(transform());
}

// Keeps the tabs as they are, so a configuration that appeared after the last `UpdateView` gets
// none here.
void ConfigDebugView::UpdateConfigValuesView() {
    for (const Ref<ConfigEditorFromComponent> editor : configEditors)
        editor->Show();
}

void ConfigDebugView::Describe(TypeBuilder<ConfigDebugView>& type) {
    type.Base<OVTModuleDebugPanel>()
        .Field("tabButtonTemplate", &ConfigDebugView::tabButtonTemplate)
        .Field("tabTemplate", &ConfigDebugView::tabTemplate)
        .Field("tabsView", &ConfigDebugView::tabsView)
        .Field("tabsParent", &ConfigDebugView::tabsParent);
}

void ConfigDebugView::OnCreated() {
    OVTModuleDebugPanel::OnCreated();
    instance_ = this;
    ConfigExportImport::ConfigImported().Subscribe(this, &ConfigDebugView::UpdateConfigValuesView);
    UpdateView();
}

} // namespace OrvantaTools::DebugTools
