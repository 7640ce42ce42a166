#pragma once

#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Stretches its rectangle over its parent's, once, at its creation.
class FillParentRect : public Component {
public:
    /// Makes the rectangle cover its parent exactly: centred pivot, no rotation, no scale, no offsets.
    static void Fill(Ref<RectTransform> rect);

protected:
    void OnCreated() override { Fill(RectOf(this)); }
};

/// Stretches its rectangle over its parent's in every frame.
class FillParentRectAlways : public Component {
protected:
    void OnCreated() override { rect = RectOf(this); }
    void OnFrame() override { FillParentRect::Fill(rect); }

private:
    Ref<RectTransform> rect;
};

} // namespace OrvantaTools::UI
