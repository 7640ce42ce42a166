/*
 * Shows one scene object as a row and passes presses on to the browser that owns the row. `Show`
 * must run first, since both handlers use the object and the browser that it stores. The row never
 * switches the object itself: the browser does, and then fills the rows again.
 */
#include "toolkit/debug/ChromaKey/TransformView.h"

#include "toolkit/debug/ChromaKey/SceneDisablingView.h"

namespace OrvantaTools::DebugTools::ChromaKey {

void TransformView::Show(Ref<Transform> curr, Ref<SceneDisablingView> view) {
    this->curr = curr;
    this->view = view;
    // Shows the effective state, so an object under an inactive parent appears off even when its
    // own flag is on.
    enabledCheckbox->setIsOn(curr->gameObject()->activeInHierarchy());
    enabledCheckbox->setInteractable(!view->IsProtected(curr));
    nameLabel->setText(curr->name());
    childCountLabel->setText(std::to_string(curr->childCount()));
    toChildrenParent->SetActive(curr->childCount() > 0);
}

// Passes the change on only when the object's own flag agrees with its effective state. With its
// own flag on under an inactive parent the two differ, so the refresh sets the checkbox back to
// off.
void TransformView::OnEnabledChanged() {
    if (view->programChange())
        return;
    // The object may be gone by now, like the cubes of a level that was left.
    if (curr && curr->gameObject()->activeSelf() == curr->gameObject()->activeInHierarchy())
        view->SetTransformEnabled(curr, enabledCheckbox->isOn());
    else
        view->UpdateView();
}

void TransformView::OnToChildrenPressed() {
    // If the object is gone by now, the browser lists the roots instead.
    view->ShowTransform(curr);
}

void TransformView::Describe(TypeBuilder<TransformView>& type) {
    type.Field("enabledCheckbox", &TransformView::enabledCheckbox)
        .Field("nameLabel", &TransformView::nameLabel)
        .Field("childCountLabel", &TransformView::childCountLabel)
        .Field("toChildrenParent", &TransformView::toChildrenParent)
        .Method("OnEnabledChanged", &TransformView::OnEnabledChanged)
        .Method("OnToChildrenPressed", &TransformView::OnToChildrenPressed);
}

} // namespace OrvantaTools::DebugTools::ChromaKey
