#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Engine {

/// An object's place in the hierarchy and in space. "Local" is relative to the parent, the rest is world
/// space.
class Transform : public Component {
public:
    Vector3 localPosition() const { return offset_ + Vector3(origin(), 0); }
    void setLocalPosition(Vector3 position) { SetOffset(position - Vector3(origin(), 0)); }
    Quaternion localRotation() const { return rotation_; }
    void setLocalRotation(Quaternion rotation) { Change(rotation_, rotation); }
    Vector3 localEulerAngles() const { return ToEuler(rotation_); }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(FromEuler(degrees)); }
    Vector3 localScale() const { return scale_; }
    void setLocalScale(Vector3 scale) { Change(scale_, scale); }

    Vector3 position() const { return localToWorld()[3]; }
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void setEulerAngles(Vector3 degrees) { setRotation(FromEuler(degrees)); }
    /// The product of the local scales up to the root.
    Vector3 worldScale() const;
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    const Matrix4x4& localToWorld() const {
        if (stale_)
            Refresh();
        return world_;
    }
    /// Maps everything to the origin while a scale is zero.
    Matrix4x4 worldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorld() * Vector4(local, 1); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal() * Vector4(world, 1); }

    Ref<Transform> parent() const;
    /// The topmost ancestor, or this transform.
    Ref<Transform> root();
    /// Makes this the last child of `parent`, or a root of the scene. Throws `ArgumentError` for a circle.
    void SetParent(Ref<Transform> parent, bool worldPositionStays = true);
    /// True also for `other` itself.
    bool IsChildOf(Ref<Transform> other) const;
    int childCount() const { return static_cast<int>(gameObject()->children_.size()); }
    /// Throws `OutOfRangeError`.
    Ref<Transform> GetChild(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> children() const;
    /// Follows names and ".." separated by "/", each name meaning the first such child. Empty when it fails.
    Ref<Transform> Find(std::string_view path);
    int siblingIndex() const;

    static void Describe(TypeBuilder<Transform>& type);

protected:
    /// The point of the parent from which `offset` is measured.
    virtual Vector2 origin() const { return {}; }
    /// Called when what was derived from this transform or its ancestors is out of date.
    virtual void OnInvalidated() {}

    Vector3 offset() const { return offset_; }
    void SetOffset(Vector3 offset) { Change(offset_, offset); }
    /// Sets a value on which the placement of the subtree depends.
    template <class V>
    void Change(V& field, const V& value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }
    /// Makes sure that the next change above this transform reaches `OnInvalidated`.
    void Watch() const;

private:
    void Invalidate();
    void Refresh() const;

    Vector3 offset_;
    Quaternion rotation_;
    Vector3 scale_{1};
    mutable Matrix4x4 world_;
    mutable bool stale_ = true;
    /// Whether anything is cached here or below. While nothing is, a change need not walk the subtree.
    mutable bool watched_ = false;
};

} // namespace Engine
