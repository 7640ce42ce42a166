/*
 * Puts a new view controller on an object of its own, named after its type, below a shared holder;
 * the holder is made on the first call and found by name afterwards, so the root must exist
 * before.
 */
#include "toolkit/ECSGame/ViewController.h"

#include "engine/scene/Transform.h"
#include "toolkit/foundation/scene/SceneObjects.h"

namespace OrvantaTools::ECSGame {

Ref<Component> ViewControllerBase::CreateUnderRoot(const TypeDescriptor& type) {
    constexpr const char* holderName = "ViewControllers";
    Ref<Transform> holder = Utils::GetChild(root()->transform(), holderName);
    if (!holder)
        holder = GameObject::Create(holderName, root()->transform())->transform();
    return GameObject::Create(type.name, holder)->AddComponent(type);
}

} // namespace OrvantaTools::ECSGame
