#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::PushNotifications {

/// Stands for the device's notification service in a scene.
class LocalNotifications : public Component {
public:
    NotificationCenter& service() const { return Platform::current().notifications(); }
};

} // namespace OrvantaTools::PushNotifications
