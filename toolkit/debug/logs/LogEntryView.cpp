/*
 * Shows one captured entry and hands it back through a callback when the row is pressed. The view
 * shares ownership of the entry, so it can still be copied or selected after the capturer has
 * cleared its list.
 */
#include "toolkit/debug/logs/LogEntryView.h"

#include "toolkit/foundation/scene/Labels.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/text/StringUtils.h"

namespace OrvantaTools::DebugTools {

void LogEntryView::Show(Entry log, std::function<void(Entry)> onSelected) {
    log_ = std::move(log);
    this->onSelected = std::move(onSelected);
    // The entry is read at once, so `log` must not be null; a blank view needs an empty entry
    // instead.
    Utils::SetTextSafe(message, log_->logString);
    Utils::SetTextSafe(stacktrace, log_->stackTrace);
    // An assert gets the error mark too, although `IsError` covers just errors and exceptions.
    Utils::SetActiveSafe(generalErrorParent,
                         LogsCapturer::IsError(log_->type) || log_->type == LogType::Assert);
}

void LogEntryView::SetSelected(bool selected) {
    Utils::SetActiveSafe(selectedParent, selected);
}

void LogEntryView::OnSelected() {
    // The callback is empty when `Show` was given none, and calling an empty `std::function` would
    // throw.
    if (onSelected)
        onSelected(log_);
}

void LogEntryView::OnCopyPressed() {
    if (log_)
        StringUtils::CopyToClipboard(log_->ToString());
}

void LogEntryView::Describe(TypeBuilder<LogEntryView>& type) {
    type.Field("message", &LogEntryView::message)
        .Field("stacktrace", &LogEntryView::stacktrace)
        .Field("generalErrorParent", &LogEntryView::generalErrorParent)
        .Field("selectedParent", &LogEntryView::selectedParent)
        .Method("OnSelected", &LogEntryView::OnSelected)
        .Method("OnCopyPressed", &LogEntryView::OnCopyPressed);
}

} // namespace OrvantaTools::DebugTools
