#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasElement.h"

namespace Engine {

/// Hides what lies outside its rectangle, from the eye and from pointers. The cut runs along the screen's
/// axes.
class RectMask : public Component, public ICanvasElement {
public:
    void Affect(CanvasState& state) const override;
};

} // namespace Engine
