#pragma once

#include "engine/entities/Entity.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools::ECSGame {

/// A part of an `EntityView`'s object that shows something of the entity.
class IEntityView {
public:
    virtual ~IEntityView() = default;
    virtual void UpdateView(Entity e) = 0;
};

/// The same, for a part that must come after everything else of the frame.
class IEntityLateFrameView {
public:
    virtual ~IEntityLateFrameView() = default;
    virtual void LateFrameView(Entity e) = 0;
};

/// Hands an entity to the view parts that its object had at creation.
class EntityView : public Component {
public:
    /// The entity of the last `UpdateView`.
    Entity e() const { return e_; }

    virtual void UpdateView(Entity e);
    virtual void LateFrameView(Entity e);

    static void Describe(TypeBuilder<EntityView>&) {}

protected:
    void OnCreated() override;

private:
    std::vector<Ref<IEntityView>> views;
    std::vector<Ref<IEntityLateFrameView>> lateViews;
    Entity e_;
};

} // namespace OrvantaTools::ECSGame
