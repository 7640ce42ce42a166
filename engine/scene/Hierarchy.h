#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// Owns every object and changes the trees that they form. Internal to the engine: game code uses
/// `GameObject`, `Transform`, Lifetime.h and `Scenes`.
class Hierarchy {
public:
    using Objects = std::vector<std::unique_ptr<GameObject>>;

    static const Objects& sceneRoots();
    static Objects& SiblingsOf(const GameObject& object);

    // These four run no hook, so that a tree can be built whole before `RefreshActivity` wakes it.
    /// Without a parent the object is the root of a template.
    static GameObject& NewObject(std::string name, const TypeDescriptor& transformType, GameObject* parent);
    static Component& NewComponent(GameObject& object, const TypeDescriptor& type);
    /// Copies a subtree with its serialized fields. References into it point into the copy.
    static GameObject& Copy(const GameObject& source, GameObject* parent);
    /// Without a parent the object becomes a root of the scene.
    static void Move(GameObject& object, GameObject* parent);

    /// Brings the subtrees' activity, and then their components' hooks, in step with their places.
    static void RefreshActivity(GameObject& object);
    static void RefreshActivity(std::span<GameObject* const> objects);

    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    static void DestroyAtEndOfFrame(ObjectId objectOrComponent);
    static void KeepAcrossLoads(GameObject& root) { root.keptAcrossLoads_ = true; }
    /// Destroys the scene's roots, with `evenKept` also those that are kept across loads.
    static void DestroyScene(bool evenKept);
    /// Carries out the deferred destructions and releases the memory of everything destroyed.
    static void EndFrame();

private:
    class Copier;

    static std::unique_ptr<GameObject> Detach(GameObject& object);
    static void MarkActivity(GameObject& object, std::vector<Component*>& changed);
    static void Expire(GameObject& object);
};

} // namespace Engine
