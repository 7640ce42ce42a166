/*
 * Walks the scene's hierarchy one level at a time and shows each object of that level as a row.
 * `curr` is the object whose children are listed, and every move or switch ends in `UpdateView`,
 * which fills the rows again from it. The roots and the protected objects are gathered together,
 * once per activation, on first use. Rows call back into the browser, so a flag marks the time in
 * which the browser itself changes them.
 */
#include "toolkit/debug/ChromaKey/SceneDisablingView.h"

#include "engine/scene/Scenes.h"
#include "toolkit/foundation/scene/InstanceLists.h"
#include "toolkit/foundation/scene/SceneSearch.h"

#include <algorithm>

namespace OrvantaTools::DebugTools::ChromaKey {

const std::vector<Ref<Transform>>& SceneDisablingView::roots() {
    InitTransformsIfNeeded();
    return roots_;
}

// Shared ancestors can be in the list more than once, so any count above zero means protected.
bool SceneDisablingView::IsProtected(Ref<Transform> object) const {
    return std::ranges::count(protectedTransforms, object) > 0;
}

void SceneDisablingView::ShowTransform(Ref<Transform> object) {
    curr = object;
    UpdateView();
}

void SceneDisablingView::SetTransformEnabled(Ref<Transform> object, bool enabled) {
    // An object that already has the wanted state causes neither a refresh nor an event.
    if (IsProtected(object) || object->gameObject()->activeSelf() == enabled)
        return;
    object->gameObject()->SetActive(enabled);
    UpdateView();
    // Raised last, so that listeners find both the object and the rows already up to date.
    onSetTransformEnabled.Raise(object, enabled);
}

void SceneDisablingView::UpdateView() {
    InitTransformsIfNeeded();
    const auto [depth, path] = GetDepthPath(curr);
    depthLabel->setText(std::to_string(depth));
    pathLabel->setText(path);
    backParent->SetActive(static_cast<bool>(curr));

    std::vector<Ref<Transform>> transformModels = curr ? curr->children() : roots_;
    // This is a copy, so dropping the empty entries leaves `roots_` as it was.
    std::erase(transformModels, nullptr);
    // `Show` sets the checkboxes, and `TransformView::OnEnabledChanged` returns at once while this
    // is true. Without it, filling a row could count as a press and start another refresh in the
    // middle of this one.
    programChange_ = true;
    Utils::UpdateInstancesList(
        transformViews, transformModels, transformTemplate, viewsParent,
        [this](Ref<Transform> object, Ref<TransformView> row) { row->Show(object, this); });
    programChange_ = false;
}

// Climbs from the object to its root and puts each name in front. For Hand under Arm under Root
// the path grows from "Hand" to "Arm->Hand" to "Root->Arm->Hand", with depth 3. A root has depth
// 1, and no object gives 0 and an empty path.
std::pair<int, std::string> SceneDisablingView::GetDepthPath(Ref<Transform> object) {
    int depth = 0;
    std::string path;
    for (; object; object = object->parent())
        path.insert(0, depth++ == 0 ? object->name() : object->name() + "->");
    return {depth, path};
}

void SceneDisablingView::Describe(TypeBuilder<SceneDisablingView>& type) {
    type.Field("depthLabel", &SceneDisablingView::depthLabel)
        .Field("pathLabel", &SceneDisablingView::pathLabel)
        .Field("transformTemplate", &SceneDisablingView::transformTemplate)
        .Field("viewsParent", &SceneDisablingView::viewsParent)
        .Field("backParent", &SceneDisablingView::backParent)
        .Method("OnToParentPressed", &SceneDisablingView::OnToParentPressed);
}

// The flag is set by the same step that tests it, and `OnDeactivated` clears it, so each
// activation scans once. The loop runs over the old list while it appends to the new one: if A and
// B were listed and B is now off, the scan finds A and B is added behind it.
void SceneDisablingView::InitTransformsIfNeeded() {
    if (std::exchange(transformsInited, true))
        return;
    // A root that was switched off must stay listed, or it could never be switched on again.
    for (const Ref<Transform> previous : std::exchange(roots_, Utils::GetAllEnabledRootTransformsOnScene()))
        if (previous && !previous->parent() && std::ranges::count(roots_, previous) == 0)
            roots_.push_back(previous);
    UpdateProtectedTransforms();
}

// Runs only with the scan of the roots, so the protected set stays the same until the browser is
// next activated.
void SceneDisablingView::UpdateProtectedTransforms() {
    protectedTransforms.clear();
    ProtectTransformAndParents(transform());
    eventSystems_ = Scenes::FindAll<EventSystem>();
    for (const Ref<EventSystem> eventSystem : eventSystems_)
        ProtectTransformAndParents(eventSystem->transform());
    debugPanelCamera_ = Camera::main();
    if (debugPanelCamera_)
        ProtectTransformAndParents(debugPanelCamera_->transform());
}

// Ancestors are included because switching off any of them would make the object inactive too.
void SceneDisablingView::ProtectTransformAndParents(Ref<Transform> object) {
    for (; object; object = object->parent())
        protectedTransforms.push_back(object);
}

} // namespace OrvantaTools::DebugTools::ChromaKey
