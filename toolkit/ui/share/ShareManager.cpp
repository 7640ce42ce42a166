/*
 * Passes a text to the platform's share sheet, or shows a window in its place that does report an
 * answer.
 */
#include "toolkit/ui/share/ShareManager.h"

#include "engine/platform/Platform.h"
#include "toolkit/ui/popups/ShareNativeWindow.h"

namespace OrvantaTools::ShareManager {

void Share(const std::string& text, const std::string& title, const Response&) {
    Platform::current().shell().Share(text, title);
}

void Share(const std::string& text, const Response& onResponse) {
    Share(text, {}, onResponse);
}

// The strings and the callback are taken by value because they must outlive the caller's arguments
// while the coroutine waits.
Task<> ShowEmulation(std::string text, std::string title, Response onResponse) {
    const bool confirmed = co_await Share::ShareNativeWindow::Show(std::move(title), std::move(text));
    if (onResponse)
        onResponse(confirmed);
}

} // namespace OrvantaTools::ShareManager
