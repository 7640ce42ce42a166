#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Clock.h"
#include "toolkit/ui/notifications/LocalNotifications.h"

#include <deque>
#include <functional>
#include <string>

namespace OrvantaTools::PushNotifications {

/// Keeps the device's local notifications in step with the registered configs: each is scheduled when it is
/// registered and whenever the app goes to the background. The first manager lasts for the run, and a later
/// one destroys its object. The static functions throw `NullReferenceError` when there is none.
class PushNotificationsManager : public Component {
public:
    enum class Permission { NotDetermined, Granted, Denied };

    /// One notification, whose content is asked for each time it is scheduled.
    struct NotificationConfig {
        std::string configId; ///< Also the preference key of the scheduled notification's id.
        std::function<bool()> getExists;
        std::function<std::string()> getTitle;
        std::function<std::string()> getDesc;
        std::function<LocalTime()> getWhen;

        /// The preference key of the hash of the content that was last scheduled.
        std::string hashId() const { return configId + "_hash"; }
        /// Cancels, replaces or adds the notification; one whose content has not changed is left alone.
        void Schedule() const;
        void RemoveNotification(int id) const;
    };

    static constexpr int noId = -1;
    static inline Ref<PushNotificationsManager> instance;

    Ref<LocalNotifications> _manager;
    bool initDefaultChannel = true;
    bool loggingInEditor = true;
    /// Raised before the configs are scheduled together.
    Event<> onScheduleNotifications;
    std::deque<NotificationConfig> configs;

    /// Empty when there is no manager.
    static Ref<LocalNotifications> manager() { return instance ? instance->_manager : nullptr; }
    bool logging() const;
    static Permission permission() { return Permission::Granted; }
    static Task<bool> RequestPermission() { co_return true; }

    /// Registers a config and schedules it at once.
    static void AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                      std::function<std::string()> getTitle,
                                      std::function<std::string()> getDesc,
                                      std::function<LocalTime()> getWhen);
    /// Schedules one notification and gives its id, or `noId` when the device makes none.
    static int Send(std::string title, std::string text, LocalTime when);
    static void DebugScheduleNotifications() { instance->ScheduleNotifications(); }

    /// Registers the channels with the device.
    void Initialize();
    void ScheduleNotifications();

    static void Describe(TypeBuilder<PushNotificationsManager>& type);

protected:
    void OnCreated() override;
    void OnAppPause(bool paused) override;
};

} // namespace OrvantaTools::PushNotifications
