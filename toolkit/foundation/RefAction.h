#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <functional>

namespace OrvantaTools {

/// A callback that may change the value it is given.
template <class T>
using RefAction = std::function<void(T&)>;

} // namespace OrvantaTools
