/*
 * Listens to the engine's log, keeps the messages of the chosen types and joins them into text for
 * the clipboard or a mail. Each message is filtered, appended and then checked against the cap of
 * its class, and the newcomer is what goes when the cap is passed. The earliest messages therefore
 * stay until the list is cleared.
 */
#include "toolkit/debug/logs/LogsCapturer.h"

#include "toolkit/foundation/text/StringUtils.h"
#include "toolkit/ui/mail/EmailToDevs.h"

#include <algorithm>

void Engine::Describe(TypeBuilder<LogType>& type) {
    type.Value("Error", LogType::Error)
        .Value("Assert", LogType::Assert)
        .Value("Warning", LogType::Warning)
        .Value("Log", LogType::Log)
        .Value("Exception", LogType::Exception);
}

namespace OrvantaTools::DebugTools {

std::string LogEntry::ToString() const {
    return fmt::format("{}:{}\n{}", EnumName(type), logString, stackTrace);
}

std::pair<std::string, std::string> LogsCapturer::GetAllLogsString() const {
    std::string body;
    for (const auto& entry : capturedLogs)
        body += entry->ToString() + "\n\n";
    // Three entries give the title "3 Logs"; with none the title is "0 Logs" and the body is
    // empty.
    return {fmt::format("{} Logs", capturedLogs.size()), body};
}

void LogsCapturer::CopyAllLogs() const {
    const auto [title, body] = GetAllLogsString();
    StringUtils::CopyToClipboard(EmailToDevs::GetEmailTitle(title) + "\n" + body);
}

Task<std::string> LogsCapturer::EmailLogs() const {
    const auto [title, body] = GetAllLogsString();
    return EmailToDevs::Send(title, body);
}

void LogsCapturer::Describe(TypeBuilder<LogsCapturer>& type) {
    type.Base<ComponentSingleton>()
        .Field("capturedTypes", &LogsCapturer::capturedTypes)
        .Field("lastLogsCount", &LogsCapturer::lastLogsCount)
        .Field("lastErrorsCount", &LogsCapturer::lastErrorsCount);
}

void LogsCapturer::OnCreated() {
    ComponentSingleton::OnCreated();
    Log::Logged().Subscribe(this, &LogsCapturer::OnLogReceived);
}

void LogsCapturer::OnLogReceived(const Engine::LogEntry& entry) {
    // The default list leaves out warnings, so they are dropped here and take no room under either
    // cap.
    if (std::ranges::count(capturedTypes, entry.type) == 0)
        return;
    // The entry has to go in at the end, because `ClampLogsCount` removes the last one.
    capturedLogs.push_back(std::make_shared<LogEntry>(LogEntry{entry.text, entry.stackTrace, entry.type}));
    ClampLogsCount(entry.type);
}

void LogsCapturer::ClampLogsCount(LogType type) {
    const auto ofSameClass = [type](const auto& entry) { return IsError(entry->type) == IsError(type); };
    // The count includes the new entry. With the default caps the tenth error stays, while the
    // eleventh makes 11 > 10 and is removed; asserts count with the ordinary messages, up to 40.
    if (std::ranges::count_if(capturedLogs, ofSameClass) > (IsError(type) ? lastErrorsCount : lastLogsCount))
        capturedLogs.pop_back();
}

} // namespace OrvantaTools::DebugTools
