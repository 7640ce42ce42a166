#include "toolkit/ui/notifications/PushNotificationsManager.h"

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/math/Hash.h"
#include "toolkit/foundation/text/StringUtils.h"

namespace OrvantaTools::PushNotifications {
namespace {

PreferenceStore& preferences() {
    return Platform::current().preferences();
}

int ContentHash(const std::string& title, const std::string& text, LocalTime when) {
    const std::int64_t ticks = TicksSinceYearOne(when);
    return static_cast<int>(Utils::ToHash(static_cast<int>(Utils::ToHash(title)),
                                          static_cast<int>(Utils::ToHash(text)),
                                          {static_cast<int>(ticks ^ (ticks >> 32))}));
}

} // namespace

void PushNotificationsManager::NotificationConfig::Schedule() const {
    const int id = preferences().GetInt(configId, noId);
    if (!getExists()) {
        if (id != noId)
            RemoveNotification(id);
        return;
    }
    const std::string title = StringUtils::WithUTF32Support(getTitle());
    const std::string text = StringUtils::WithUTF32Support(getDesc());
    const LocalTime when = getWhen();
    const int hash = ContentHash(title, text, when);
    // Without an id the stored hash belongs to a notification that failed or was cancelled.
    if (id != noId) {
        if (preferences().GetInt(hashId(), -1) == hash)
            return;
        RemoveNotification(id);
    }
    preferences().SetInt(configId, Send(title, text, when));
    preferences().SetInt(hashId(), hash);
}

void PushNotificationsManager::NotificationConfig::RemoveNotification(int id) const {
    manager()->service().Cancel(id);
    preferences().SetInt(configId, noId);
}

bool PushNotificationsManager::logging() const {
    return loggingInEditor || !Platform::current().device().facts.isEditor;
}

void PushNotificationsManager::AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                                     std::function<std::string()> getTitle,
                                                     std::function<std::string()> getDesc,
                                                     std::function<LocalTime()> getWhen) {
    instance->configs.push_back({std::move(configId), std::move(getExists), std::move(getTitle),
                                 std::move(getDesc), std::move(getWhen)});
    instance->configs.back().Schedule();
}

int PushNotificationsManager::Send(std::string title, std::string text, LocalTime when) {
    return manager()->service().Schedule({std::move(title), std::move(text), when}).value_or(noId);
}

void PushNotificationsManager::Initialize() {
    std::vector<NotificationChannel> channels;
    if (initDefaultChannel)
        channels.push_back({"main_notifications_channel", "Main notifications", "Important game events"});
    _manager->service().RegisterChannels(channels);
}

void PushNotificationsManager::ScheduleNotifications() {
    onScheduleNotifications.Raise();
    // By index, since a config's callbacks may register another.
    for (std::size_t i = 0; i < configs.size(); ++i)
        configs[i].Schedule();
}

void PushNotificationsManager::Describe(TypeBuilder<PushNotificationsManager>& type) {
    type.Field("_manager", &PushNotificationsManager::_manager)
        .Field("initDefaultChannel", &PushNotificationsManager::initDefaultChannel)
        .Field("loggingInEditor", &PushNotificationsManager::loggingInEditor);
}

void PushNotificationsManager::OnCreated() {
    if (instance) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    KeepAcrossLoads(gameObject());
    Initialize();
}

void PushNotificationsManager::OnAppPause(bool paused) {
    if (paused)
        ScheduleNotifications();
}

} // namespace OrvantaTools::PushNotifications
