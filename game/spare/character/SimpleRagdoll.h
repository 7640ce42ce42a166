#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"

#include <vector>

namespace HcUtils {

/// A hidden double of a character, made of rigid bodies, that takes over its pose and falls.
class SimpleRagdoll : public Component {
public:
    std::vector<Ref<Rigidbody>> rigidbodies;
    Ref<Transform> hips;
    std::vector<Ref<Collider>> colliders;
    Ref<Transform> baseTransform;          ///< The animated character.
    std::vector<Ref<Transform>> baseBarts; ///< For each body, the part of that character that it stands for.

    bool Active() const { return active_; }
    Vector3 HipsPosition() const { return hips->localPosition(); }

    /// An authoring step: fills the three lists, matching bodies to parts by name, and puts the bodies to
    /// rest.
    void Set();
    /// Takes over the pose, and adds `force` to the velocity of every body. There is no way back.
    void Activate(Vector3 force);

    static void Describe(TypeBuilder<SimpleRagdoll>& type);

private:
    bool active_ = false;
};

} // namespace HcUtils
