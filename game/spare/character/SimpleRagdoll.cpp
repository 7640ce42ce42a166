/*
 * Swaps an animated character for a set of falling bodies in two steps. `Set` must come first: it
 * collects the bodies and colliders, makes them inert and pairs each body with a part of the
 * character. `Activate` then relies on those lists. `rigidbodies` and `baseBarts` are parallel, so
 * an index means the same body in both.
 */
#include "game/spare/character/SimpleRagdoll.h"

#include "toolkit/foundation/sequences/Searching.h"

namespace HcUtils {

void SimpleRagdoll::Set() {
    rigidbodies = GetComponentsInChildren<Rigidbody>(true);
    colliders = GetComponentsInChildren<Collider>(true);
    for (const Ref<Collider> collider : colliders)
        collider->setEnabled(false);

    const std::vector<Ref<Transform>> parts = baseTransform->GetComponentsInChildren<Transform>(true);
    baseBarts.clear();
    for (const Ref<Rigidbody> body : rigidbodies) {
        body->isKinematic = true;
        // Adds one entry for each body, whatever the search returns, which keeps the two lists in
        // step. The names of bodies and parts must therefore match.
        baseBarts.push_back(
            Utils::Find(parts, [body](Ref<Transform> part) { return part->name() == body->name(); }));
    }
}

void SimpleRagdoll::Activate(Vector3 force) {
    gameObject()->SetActive(true);
    active_ = true;
    for (const Ref<Collider> collider : colliders)
        collider->setEnabled(true);
    for (int i = 0; i < std::ssize(rigidbodies); ++i) {
        const Ref<Rigidbody> body = rigidbodies[i];
        const Ref<Transform> part = Utils::At(baseBarts, i);
        // The pose is copied while the body is still kinematic, so that the physics takes over
        // from where the character stands.
        body->transform()->setPosition(part->position());
        body->transform()->setRotation(part->rotation());
        body->isKinematic = false;
        // Comes after the body stops being kinematic, since a kinematic one does not react to
        // pushes.
        body->AddVelocityChange(force);
    }
}

void SimpleRagdoll::Describe(TypeBuilder<SimpleRagdoll>& type) {
    type.Field("rigidbodies", &SimpleRagdoll::rigidbodies)
        .Field("hips", &SimpleRagdoll::hips)
        .Field("colliders", &SimpleRagdoll::colliders)
        .Field("baseTransform", &SimpleRagdoll::baseTransform)
        .Field("baseBarts", &SimpleRagdoll::baseBarts)
        .Method("Set", &SimpleRagdoll::Set);
}

} // namespace HcUtils
