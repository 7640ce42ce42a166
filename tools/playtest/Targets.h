#pragma once

#include "engine/reflect/Json.h"
#include "engine/scene/Component.h"
#include "tools/playtest/Arguments.h"

// Finding what a script names in the scene. A class or a member that does not exist is a `CommandError`.
namespace Playtest {

/// The active object that `target` stands for, if there is one now. That is an object's name, a component's
/// class, or "Class.field" for the object that the field refers to.
Ref<GameObject> FindActive(const std::string& target);

/// Where the middle of the object is on the screen.
Vector2 ScreenPointOf(Ref<GameObject> object);

/// The field or property "Class.member" of the first such component, an active one if there is any.
/// A reference is given as the name of its target.
Json ReadMember(const std::string& classAndMember);

} // namespace Playtest
