#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ICanvasElement.h"

namespace Engine {

/// Fades, disables or lets pointers through its object and everything below it.
class CanvasGroup : public Component, public ICanvasElement {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    void Affect(CanvasState& state) const override;

    static void Describe(TypeBuilder<CanvasGroup>& type);

private:
    float alpha_ = 1;
};

} // namespace Engine
