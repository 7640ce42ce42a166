#pragma once

#include "engine/scene/Transform.h"
#include "game/Game.h"

namespace BaseHC {

/// An effect that lives in a pool. It returns there by deactivating its object.
class IHCEffect {
public:
    virtual ~IHCEffect() = default;

    virtual Ref<GameObject> SceneObject() const = 0;
    virtual Ref<Transform> Placement() const = 0;
    virtual void Destroy() = 0;
    virtual void Show(bool show) = 0;
};

/// An effect that is nothing but its object.
class BaseHCEffect : public Component, public IHCEffect {
public:
    Ref<GameObject> SceneObject() const override { return gameObject(); }
    Ref<Transform> Placement() const override { return transform(); }
    void Destroy() override;
    void Show(bool show) override { gameObject()->SetActive(show); }

    static void Describe(TypeBuilder<BaseHCEffect>& type) { type.Implements<IHCEffect>(); }
};

/// A pool of the copies of one template, to be a field of a component.
struct BaseHCEffectsList {
    std::vector<Ref<IHCEffect>> list;
    Ref<GameObject> effectTemplate; ///< Carries an `IHCEffect`.
    Ref<Transform> parent;

    /// Shows the first idle effect, or a new one, at a point of the world.
    Ref<IHCEffect> PlayEffect(Vector3 position);
    /// The same, giving that component of the effect's object.
    template <class T>
    Ref<T> PlayEffect(Vector3 position) {
        return PlayEffect(position)->SceneObject()->GetComponent<T>();
    }
    /// Destroys every effect.
    void Clear();

    static void Describe(TypeBuilder<BaseHCEffectsList>& type);
};

} // namespace BaseHC
