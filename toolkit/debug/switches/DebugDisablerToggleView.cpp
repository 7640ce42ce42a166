/*
 * Keeps a list of named groups of scene objects and drives one row that switches one group.
 * Members enter through `Add` and leave through `Remove`. A row keeps just the group's name and
 * looks the group up again for each use, so it stays valid while the list grows. The toggle acts
 * on the whole group, and the counts are taken afresh each frame.
 */
#include "toolkit/debug/switches/DebugDisablerToggleView.h"

#include "engine/core/PerRun.h"
#include "toolkit/foundation/scene/SceneObjects.h"

#include <algorithm>

namespace OrvantaTools::DebugTools {
namespace {

using Group = DebugDisablerToggleView::Group;

PerRun<std::vector<Group>> groups;

// The pointer leads into the vector, so it must be used before `groups` next grows and never kept.
Group* FindGroup(const std::string& name) {
    const auto found = std::ranges::find(*groups, name, &Group::name);
    return found == groups->end() ? nullptr : &*found;
}

} // namespace

const std::vector<Group>& DebugDisablerToggleView::goToDisable() {
    return *groups;
}

void DebugDisablerToggleView::Add(const DisablableSceneObject& member) {
    if (Group* group = FindGroup(member.name()))
        group->objects.push_back(member.gameObject());
    else
        groups->push_back({member.name(), {member.gameObject()}});
}

void DebugDisablerToggleView::Remove(const DisablableSceneObject& member) {
    // Relies on the member having the same name as at `Add`. One entry is erased at most, so an
    // object listed twice stays listed once.
    Group* group = FindGroup(member.name());
    if (!group)
        return;
    if (const auto found = std::ranges::find(group->objects, member.gameObject());
        found != group->objects.end())
        group->objects.erase(found);
}

void DebugDisablerToggleView::Show(const std::string& name) {
    this->name = name;
    nameLabel->setText(name);
}

void DebugDisablerToggleView::SetEnabled(bool enable) {
    // A copy, since an object that is activated may bring new members to life.
    if (const Group* group = FindGroup(name))
        for (const Ref<GameObject> object : std::vector(group->objects))
            Utils::SetActiveSafe(object, enable);
}

void DebugDisablerToggleView::Describe(TypeBuilder<DebugDisablerToggleView>& type) {
    type.Field("toggle", &DebugDisablerToggleView::toggle)
        .Field("nameLabel", &DebugDisablerToggleView::nameLabel)
        .Field("countLabel", &DebugDisablerToggleView::countLabel);
}

void DebugDisablerToggleView::OnCreated() {
    toggle->onValueChanged.Subscribe(this, &DebugDisablerToggleView::SetEnabled);
}

void DebugDisablerToggleView::OnFrame() {
    int enabled = 0;
    int disabled = 0;
    // A reference that tests false is left out of the total too: three active, one inactive and
    // one empty give "4 total 3 enabled 1 disabled".
    if (const Group* group = FindGroup(name))
        for (const Ref<GameObject> object : group->objects)
            if (object)
                ++(object->activeSelf() ? enabled : disabled);
    countLabel->setText(
        fmt::format("{} total {} enabled {} disabled", enabled + disabled, enabled, disabled));
}

} // namespace OrvantaTools::DebugTools
