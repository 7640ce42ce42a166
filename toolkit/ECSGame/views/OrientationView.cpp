/*
 * Describes the orientation values and the fields of the marker component to the type builder,
 * giving each the text name that it goes by; nothing here computes or draws.
 */
#include "toolkit/ECSGame/views/OrientationView.h"

namespace OrvantaTools::ECSGame::Iso {

void Describe(TypeBuilder<Orientation>& type) {
    type.Value("RT", Orientation::RT)
        .Value("LB", Orientation::LB)
        .Value("RB", Orientation::RB)
        .Value("LT", Orientation::LT);
}

void OrientationView::Describe(TypeBuilder<OrientationView>& type) {
    type.Field("orientation", &OrientationView::orientation)
        .Field("length", &OrientationView::length)
        .Field("width", &OrientationView::width)
        .Field("color", &OrientationView::color);
}

} // namespace OrvantaTools::ECSGame::Iso
