#pragma once

#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::UI {

/// Keeps its rectangle placed like one of two others, chosen by the shape of the screen.
class OrientationFromRect : public Component {
public:
    /// For a screen that is taller than wide, and for any other. An absent one leaves the rectangle as it is.
    Ref<RectTransform> vertical;
    Ref<RectTransform> horizontal;

    /// The component's own rectangle.
    Ref<RectTransform> curr();

    static void Describe(TypeBuilder<OrientationFromRect>& type);

protected:
    void OnCreated() override { Place(); }
    void OnFrame() override { Place(); }

private:
    void Place();

    Ref<RectTransform> _curr;
};

} // namespace OrvantaTools::UI
