/*
 * Tells upright from wide, either by the present screen size or by a given orientation.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::Utils {

inline bool IsVertical() {
    return Screen::width() < Screen::height();
}

/// A square screen is horizontal.
inline bool IsHorizontal() {
    return !IsVertical();
}

constexpr bool IsVertical(ScreenOrientation orient) {
    return orient == ScreenOrientation::Portrait || orient == ScreenOrientation::PortraitUpsideDown;
}

// Not the negation of `IsVertical`: an orientation outside the four named here gets false from
// both.
constexpr bool IsHorizontal(ScreenOrientation orient) {
    return orient == ScreenOrientation::LandscapeLeft || orient == ScreenOrientation::LandscapeRight;
}

} // namespace OrvantaTools::Utils
