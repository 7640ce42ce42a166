#pragma once

#include "engine/platform/Haptics.h"
#include "engine/platform/Services.h"

namespace Engine {

/// The clipboard and the browser. Sharing puts its text on the clipboard.
class DesktopShell final : public SystemShell {
public:
    std::optional<std::string> clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void Share(const std::string& text, const std::string& title) override;
};

/// The services of a phone that a desktop lacks. Each request writes one log line instead.
class AbsentServices final : public Haptics, public NotificationCenter, public AnalyticsSink {
public:
    int GetAndroidConstant(std::string_view className, std::string_view name) const override;
    Vibrator* vibrator() override { return nullptr; }
    bool supportsImpact() const override { return false; }
    void Impact(ImpactStyle style) override;

    void RegisterChannels(const std::vector<NotificationChannel>&) override {}
    std::optional<int> Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    void Report(const std::string& event, const std::string& value) override;

private:
    int lastNotificationId_ = 0;
};

} // namespace Engine
