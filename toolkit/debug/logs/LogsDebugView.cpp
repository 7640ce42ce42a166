/*
 * Lists the captured messages as rows, shows the selected one in a separate view and reports on
 * the mailing of them all. The list is matched to the capturer in `OnFrame`, so new messages and a
 * clear appear without any signal from it. A press on a row comes back through the callback given
 * to that row, which moves the mark and fills the detail view.
 */
#include "toolkit/debug/logs/LogsDebugView.h"

#include "engine/core/Task.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "toolkit/foundation/scene/InstanceLists.h"
#include "toolkit/foundation/scene/Labels.h"
#include "toolkit/foundation/settings/BuildInfo.h"

namespace OrvantaTools::DebugTools {
namespace {

// The label is taken by value because the coroutine goes on using it after the wait, when the
// caller may have returned.
Task<> EmailLogsAndReport(Ref<Text> status) {
    Utils::SetTextSafe(status, "sending email...");
    const std::string error = co_await LogsDebugView::logs()->EmailLogs();
    Utils::SetTextSafe(status, error.empty() ? "email sent successfully" : error);
}

} // namespace

void LogsDebugView::OnLogSelected(const LogEntryView::Entry& log) {
    // Entries are compared by pointer, so of two messages with the same text just the pressed one
    // is marked.
    for (const Ref<LogEntryView> view : views)
        if (view->gameObject()->activeSelf())
            view->SetSelected(view->log() == log);
    if (selectedView)
        selectedView->Show(log);
}

void LogsDebugView::EmailLogs() {
    // The task is not kept; the status label is where the outcome shows.
    EmailLogsAndReport(emailingStatus);
}

void LogsDebugView::Describe(TypeBuilder<LogsDebugView>& type) {
    type.Base<OVTModuleDebugPanel>()
        .Field("entryTemplate", &LogsDebugView::entryTemplate)
        .Field("itemsParent", &LogsDebugView::itemsParent)
        .Field("selectedView", &LogsDebugView::selectedView)
        .Field("buildInfo", &LogsDebugView::buildInfo)
        .Field("systemInfo", &LogsDebugView::systemInfo)
        .Field("emailingStatus", &LogsDebugView::emailingStatus)
        .Method("EmailLogs", &LogsDebugView::EmailLogs)
        .Method("CopyAllLogs", &LogsDebugView::CopyAllLogs)
        .Method("ClearLogs", &LogsDebugView::ClearLogs);
}

void LogsDebugView::OnStarted() {
    // An empty entry blanks the detail view before any selection. Null would not do, since
    // `LogEntryView::Show` reads through the pointer.
    if (selectedView)
        selectedView->Show(std::make_shared<LogEntry>());
    // The template is hidden so that it does not look like a row of its own.
    entryTemplate->gameObject()->SetActive(false);

    const Device& device = Platform::current().device();
    Utils::SetTextSafe(buildInfo, BuildInfoManager::buildInfo());
    Utils::SetTextSafe(systemInfo, fmt::format("{}, {}, {}", device.facts.model, device.app.installMode,
                                               device.app.installerName));
}

void LogsDebugView::OnFrame() {
    OVTModuleDebugPanel::OnFrame();
    Utils::UpdateInstancesList(
        views, logs()->capturedLogs, entryTemplate, itemsParent,
        [this](const LogEntryView::Entry& log, Ref<LogEntryView> view) {
            // The callback captures the page alone. The row passes its entry when pressed, so a
            // row that has been given another entry reports the current one.
            view->Show(log, [this](const LogEntryView::Entry& selected) { OnLogSelected(selected); });
        });
}

} // namespace OrvantaTools::DebugTools
