/*
 * Derives world placement from local offset, rotation and scale along the chain of parents, and
 * caches the matrix. Change leads to Invalidate, which clears caches down the subtree, and
 * localToWorld calls Refresh when the matrix is next needed. One rule holds this together: a
 * transform with anything cached is watched, and so are all its ancestors, since Invalidate stops
 * at the first unwatched one.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Hierarchy.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <ranges>

namespace Engine {

void Transform::setPosition(Vector3 position) {
    const Ref<Transform> above = parent();
    // Under a parent at x = 10 with scale 2 and no rotation, world x = 14 becomes local x = 2.
    setLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Ref<Transform> above = parent();
    return above ? above->rotation() * rotation_ : rotation_;
}

void Transform::setRotation(Quaternion rotation) {
    const Ref<Transform> above = parent();
    // For a parent turned by 90 degrees and a wanted 120 about the same axis, the local turn is
    // 30.
    setLocalRotation(above ? glm::inverse(above->rotation()) * rotation : rotation);
}

// Multiplies axis by axis and leaves rotation out, so under a turned parent with uneven scale it
// only approximates the real stretch.
Vector3 Transform::worldScale() const {
    const Ref<Transform> above = parent();
    return above ? above->worldScale() * scale_ : scale_;
}

Matrix4x4 Transform::worldToLocal() const {
    const Matrix4x4& world = localToWorld();
    // The test also rejects subnormal, infinite and NaN determinants, for which the inverse would
    // be useless. A uniform scale of 1e-13 already counts as zero, its cube being subnormal.
    return std::isnormal(glm::determinant(glm::mat3(world))) ? glm::affineInverse(world)
                                                             : Matrix4x4(glm::mat3(0));
}

Ref<Transform> Transform::parent() const {
    const GameObject* above = gameObject()->parent_;
    return above ? above->transform() : nullptr;
}

Ref<Transform> Transform::root() {
    const Ref<Transform> above = parent();
    return above ? above->root() : this;
}

void Transform::SetParent(Ref<Transform> newParent, bool worldPositionStays) {
    GameObject* parentObject = newParent.isSet() ? newParent->gameObject().get() : nullptr;
    // IsChildOf is also true for the transform itself, so this covers both itself and its
    // descendants, before anything has moved.
    if (newParent && newParent->IsChildOf(this))
        throw ArgumentError(fmt::format("{} cannot be placed under itself", name()));
    // Taken before the move, since afterwards these would be computed from the new parent.
    const Vector3 oldPosition = position(), oldScale = worldScale();
    const Quaternion oldRotation = rotation();

    Hierarchy::Move(*gameObject(), parentObject);
    // What was cached under the old parent no longer holds, and the new ancestors may be
    // unwatched. Clearing the subtree settles both.
    Invalidate();
    if (worldPositionStays) {
        const Vector3 above = newParent ? newParent->worldScale() : Vector3(1);
        setPosition(oldPosition);
        setRotation(oldRotation);
        // A world scale of 6 under a parent of 3 becomes 2. With a zero on any axis there is no
        // quotient, and the local scale stays as it was.
        if (above.x != 0 && above.y != 0 && above.z != 0)
            setLocalScale(oldScale / above);
    }
    // Comes last, so that anything it sets off sees the final placement.
    Hierarchy::RefreshActivity(*gameObject());
}

bool Transform::IsChildOf(Ref<Transform> other) const {
    const Ref<Transform> above = parent();
    return other == this || (above && above->IsChildOf(other));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw OutOfRangeError(fmt::format("{} has no child {}", name(), index));
    return gameObject()->children_[index]->transform();
}

std::vector<Ref<Transform>> Transform::children() const {
    std::vector<Ref<Transform>> all;
    for (const auto& child : gameObject()->children_)
        all.push_back(child->transform());
    return all;
}

Ref<Transform> Transform::Find(std::string_view path) {
    const GameObject* object = gameObject().get();
    for (const auto piece : std::views::split(path, '/')) {
        const std::string_view step(piece.begin(), piece.end());
        // Once a step has failed, the remaining ones are skipped and the result stays empty. Empty
        // steps and "." stay put, so "a//b" equals "a/b" and an empty path gives this transform.
        if (!object || step.empty() || step == ".")
            continue;
        const auto child = std::ranges::find(object->children_, step, &GameObject::name);
        // A ".." at a root has no parent to go to and fails the whole path.
        object = step == ".." ? object->parent_ : child != object->children_.end() ? child->get() : nullptr;
    }
    return object ? object->transform() : nullptr;
}

int Transform::siblingIndex() const {
    const Hierarchy::Objects& siblings = Hierarchy::SiblingsOf(*gameObject());
    return static_cast<int>(
        std::ranges::find(siblings, gameObject().get(), &std::unique_ptr<GameObject>::get) -
        siblings.begin());
}

void Transform::Watch() const {
    // A transform already watched has watched ancestors, so the climb can end here.
    if (std::exchange(watched_, true))
        return;
    if (const Ref<Transform> above = parent())
        above->Watch();
}

void Transform::Invalidate() {
    // Nothing is cached here or below, so several changes in a row walk the subtree only once.
    if (!std::exchange(watched_, false))
        return;
    stale_ = true;
    OnInvalidated();
    for (const auto& child : gameObject()->children_)
        child->transform()->Invalidate();
}

void Transform::Refresh() const {
    const glm::mat3 turn = glm::mat3_cast(rotation_);
    // Each rotation column is stretched by its own scale, so a point is scaled, then turned, then
    // moved.
    world_ = {Vector4(turn[0] * scale_.x, 0), Vector4(turn[1] * scale_.y, 0), Vector4(turn[2] * scale_.z, 0),
              Vector4(localPosition(), 1)};
    if (const Ref<Transform> above = parent())
        world_ = above->localToWorld() * world_;
    stale_ = false;
    // Set with the cache, or the next change would pass this matrix by.
    watched_ = true;
}

void Transform::Describe(TypeBuilder<Transform>& type) {
    // The offset is the stored field, because localPosition also contains origin(), which in a
    // RectTransform follows the parent's rectangle.
    type.Field("offset", &Transform::offset_).Private();
    type.Field("localRotation", &Transform::rotation_).Private();
    type.Field("localScale", &Transform::scale_).Private();
    type.Property("position", &Transform::position, &Transform::setPosition)
        .Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
}

} // namespace Engine
