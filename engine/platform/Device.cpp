/*
 * Gives an operating system's display name; a value outside the enumerators also comes out as
 * "Linux".
 */
#include "engine/platform/Device.h"

namespace Engine {

std::string ToString(OperatingSystem system) {
    switch (system) {
    case OperatingSystem::Android:
        return "Android";
    case OperatingSystem::IOS:
        return "iOS";
    case OperatingSystem::Linux:
        break;
    }
    return "Linux";
}

} // namespace Engine
