#pragma once

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

enum class TargetPlatform { IOS, Android };
void Describe(TypeBuilder<TargetPlatform>& type);

namespace TargetPlatformUtils {

/// `IOS` on every system that is not Android.
TargetPlatform current();
OperatingSystem ToRuntimePlatform(TargetPlatform type);

} // namespace TargetPlatformUtils

} // namespace OrvantaTools
