/*
 * Passes clipboard and browser requests to SDL, and answers requests for phone services with log
 * lines. When a copy fails or a link does not open, the log gets a warning and the caller learns
 * nothing.
 */
#include "engine/platform/desktop/DesktopServices.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

namespace Engine {

std::optional<std::string> DesktopShell::clipboardText() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    // SDL gives an empty string both for an empty clipboard and for a failure, so the two look
    // alike to the caller.
    if (!text || *text == '\0')
        return std::nullopt;
    return text.get();
}

void DesktopShell::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(fmt::format("nothing is copied: {}", SDL_GetError()));
}

void DesktopShell::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("cannot open \"{}\": {}", url, SDL_GetError()));
}

void DesktopShell::Share(const std::string& text, const std::string& title) {
    setClipboardText(text);
    Log::Info(fmt::format("share \"{}\": the text is on the clipboard", title));
}

int AbsentServices::GetAndroidConstant(std::string_view className, std::string_view name) const {
    throw KeyNotFoundError(fmt::format("a desktop has no {}.{}", className, name));
}

void AbsentServices::Impact(ImpactStyle style) {
    Log::Info(fmt::format("haptic impact {}", static_cast<int>(style)));
}

std::optional<int> AbsentServices::Schedule(const LocalNotification& notification) {
    // Rounds down to whole seconds, the unit that gmtime takes. The logged time is therefore UTC,
    // not local.
    const auto sinceEpoch =
        std::chrono::floor<std::chrono::seconds>(notification.deliveryTime.time_since_epoch());
    // The number grows before it is used, so the first notification is 1 and the log shows the
    // same id that the caller gets for Cancel.
    Log::Info(fmt::format("notification {} for {:%F %R}: {}", ++lastNotificationId_,
                          fmt::gmtime(sinceEpoch.count()), notification.body));
    return lastNotificationId_;
}

void AbsentServices::Cancel(int id) {
    Log::Info(fmt::format("notification {} is cancelled", id));
}

void AbsentServices::Report(const std::string& event, const std::string& value) {
    Log::Info(fmt::format("analytics: {}{}{}", event, value.empty() ? "" : " ", value));
}

} // namespace Engine
