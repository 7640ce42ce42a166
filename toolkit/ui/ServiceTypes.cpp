#include "toolkit/ui/ServiceTypes.h"

#include "toolkit/ui/notifications/PushNotificationsManager.h"

namespace OrvantaTools {

void AddServiceTypes(CodeModule& module) {
    module.Add<PushNotifications::LocalNotifications, PushNotifications::PushNotificationsManager>();
}

} // namespace OrvantaTools
