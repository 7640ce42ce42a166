#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

namespace Engine {

class WorldPainter;

/// Something that the camera sees while it is active and enabled.
class Renderer : public Component, public ActiveList<Renderer> {
public:
    /// A mesh is not drawn without one. Other renderers need none, and take only its "_Color", as a tint.
    Ref<Material> sharedMaterial;
    /// Of two blended renderers the one with the higher order is drawn over the other; else the nearer one.
    int sortingOrder = 0;

    /// This renderer's own values, which go before those of its material.
    const MaterialPropertyBlock& propertyBlock() const { return properties_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }

    /// A box in world space around what is drawn.
    virtual Bounds bounds() const = 0;
    /// Whether it hides what is behind it, so that the order of drawing does not matter.
    virtual bool isOpaque() const { return false; }
    /// Adds its shapes. It must leave the scene as it is.
    virtual void Draw(WorldPainter& painter) = 0;

    static void Describe(TypeBuilder<Renderer>& type);

protected:
    void OnActivated() override { JoinActive(); }
    void OnDeactivated() override { LeaveActive(); }

    Color tint() const;
    /// The object's greatest scale along any axis, for widths.
    float scale() const;

private:
    MaterialPropertyBlock properties_;
};

} // namespace Engine
