#pragma once

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/sequences/Dictionaries.h"
#include "toolkit/foundation/sequences/ListEditing.h"

#include <functional>
#include <vector>

// Keeps views, which are copies of a template, in step with data. The caller owns the collection of views and
// keeps it between calls.
namespace OrvantaTools::Utils {

/// Shows the first `count` views, making more under `parent` (by default the template's) as needed, and hides
/// the rest for later reuse. A template that lies under that parent serves as a view itself. With
/// `findExistingItems`, an empty list first adopts the views that are already there.
template <class View>
void UpdateInstancesList(std::vector<Ref<View>>& views, int count,
                         std::type_identity_t<Ref<View>> viewTemplate, Ref<Transform> parent = {},
                         const std::function<void()>& updateViews = {}, bool findExistingItems = false) {
    const Ref<Transform> templateParent = viewTemplate->transform()->parent();
    if (!parent)
        parent = templateParent;
    if (findExistingItems && views.empty())
        views = parent->GetComponentsInChildren<View>(true);
    if (templateParent == parent && (parent || !viewTemplate->gameObject()->isTemplate()))
        AddIfNotExists(views, viewTemplate);
    while (CountOf(views) < count)
        views.push_back(Instantiate(viewTemplate, parent));

    for (int i = 0; i < count; ++i)
        At(views, i)->gameObject()->SetActive(true);
    if (updateViews)
        updateViews();
    for (int i = std::max(count, 0); i < CountOf(views); ++i)
        views[i]->gameObject()->SetActive(false);
}

/// One view for each element of `data`, shown by `updateView(element, view)`.
template <class View>
void UpdateInstancesList(std::vector<Ref<View>>& views, const IndexedList auto& data,
                         std::type_identity_t<Ref<View>> viewTemplate, Ref<Transform> parent, auto updateView,
                         bool findExistingItems = false) {
    const auto updateViews = [&] {
        for (int i = 0; i < CountOf(data); ++i)
            Call(updateView, At(data, i), At(views, i));
    };
    UpdateInstancesList(views, CountOf(data), viewTemplate, parent, std::ref(updateViews), findExistingItems);
}

template <class View>
void UpdateInstancesList(std::vector<Ref<View>>& views, const IndexedList auto& data,
                         std::type_identity_t<Ref<View>> viewTemplate, auto updateView) {
    UpdateInstancesList(views, data, viewTemplate, nullptr, updateView);
}

/// One view for each id of `data`. Views whose id has left go to `destroyView(view)`, which may be missing,
/// and those that remain to `updateView(value, view)`; then `createView(value)` makes the new ones, and
/// replaces any that was destroyed elsewhere. The callbacks must not change either dictionary.
template <Dictionary Views, class DestroyView>
    requires std::is_null_pointer_v<DestroyView> || (!std::convertible_to<DestroyView, Ref<Transform>>)
void UpdateInstancesDictionary(Views& views, const Dictionary auto& data, auto createView,
                               DestroyView destroyView, auto updateView) {
    std::vector<typename Views::key_type> toRemove;
    for (const auto& [id, view] : views) {
        if (const auto entry = data.find(id); entry != data.end() && view) {
            Call(updateView, entry->second, view);
            continue;
        }
        if constexpr (!std::is_null_pointer_v<DestroyView>) {
            if (view && !IsMissing(destroyView))
                destroyView(view);
        }
        toRemove.push_back(id);
    }
    for (const auto& id : toRemove)
        views.erase(id);

    for (const auto& [id, value] : data)
        if (!views.contains(id))
            Call(updateView, value, views.emplace(id, Call(createView, value)).first->second);
}

/// The same, with copies of `templateOf(value)` under `parent`, destroyed at the end of the frame.
void UpdateInstancesDictionary(Dictionary auto& views, const Dictionary auto& data, auto templateOf,
                               Ref<Transform> parent, auto updateView) {
    const auto createView = [&](const auto& value) { return Instantiate(Call(templateOf, value), parent); };
    const auto destroyView = [](const auto& view) { Destroy(view->gameObject()); };
    UpdateInstancesDictionary(views, data, createView, destroyView, updateView);
}

} // namespace OrvantaTools::Utils
