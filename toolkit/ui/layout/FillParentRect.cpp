#include "toolkit/ui/layout/FillParentRect.h"

#include "toolkit/ui/layout/Anchoring.h"

namespace OrvantaTools::UI {

void FillParentRect::Fill(Ref<RectTransform> rect) {
    Anchor(rect, {0.5f, 0.5f}, {0, 0}, {1, 1});
    rect->SetOffsets({}, {});
}

} // namespace OrvantaTools::UI
