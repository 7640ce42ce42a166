#pragma once

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "toolkit/foundation/scene/ComponentSingleton.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
void Describe(TypeBuilder<LogType>& type);
}

namespace OrvantaTools::DebugTools {

/// A captured message. Entries are shared, and told apart by identity.
struct LogEntry {
    std::string logString;
    std::string stackTrace;
    LogType type = LogType::Log;

    /// The type, a colon and the message; then the stack trace on a line of its own.
    std::string ToString() const;
};

/// Keeps the first messages of the engine's log, for reading them on the device. Errors and exceptions have
/// one cap and the other types another, so that chatter never pushes an error out.
class LogsCapturer : public ComponentSingleton<LogsCapturer> {
public:
    std::vector<LogType> capturedTypes{LogType::Error, LogType::Exception, LogType::Assert, LogType::Log};
    int lastLogsCount = 40;
    int lastErrorsCount = 10;
    std::vector<std::shared_ptr<const LogEntry>> capturedLogs; ///< Oldest first.

    static bool IsError(LogType type) { return type == LogType::Error || type == LogType::Exception; }

    /// A title with the number of entries, and a body with all of them.
    std::pair<std::string, std::string> GetAllLogsString() const;
    void CopyAllLogs() const;
    /// Gives the empty text when the mail was sent, else the error.
    Task<std::string> EmailLogs() const;
    void ClearLogs() { capturedLogs.clear(); }

    static void Describe(TypeBuilder<LogsCapturer>& type);

protected:
    void OnCreated() override;

private:
    void OnLogReceived(const Engine::LogEntry& entry);
    /// Drops the entry just added, of that type, when its class is over its cap.
    void ClampLogsCount(LogType type);
};

} // namespace OrvantaTools::DebugTools
