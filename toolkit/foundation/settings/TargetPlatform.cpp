#include "toolkit/foundation/settings/TargetPlatform.h"

#include "engine/platform/Platform.h"

namespace OrvantaTools {

void Describe(TypeBuilder<TargetPlatform>& type) {
    type.Value("IOS", TargetPlatform::IOS).Value("Android", TargetPlatform::Android);
}

TargetPlatform TargetPlatformUtils::current() {
    const bool onAndroid = Platform::current().device().facts.system == OperatingSystem::Android;
    return onAndroid ? TargetPlatform::Android : TargetPlatform::IOS;
}

OperatingSystem TargetPlatformUtils::ToRuntimePlatform(TargetPlatform type) {
    return type == TargetPlatform::Android ? OperatingSystem::Android : OperatingSystem::IOS;
}

} // namespace OrvantaTools
