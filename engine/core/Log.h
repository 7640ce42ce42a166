#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace; ///< Where it came from: a source line, or the hook that an exception left.

    /// Whether the entry reports a fault: an error, an assert or an exception.
    bool isFault() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The place of a call, filled in by the compiler.
struct SourceLine {
    SourceLine(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

/// The run's log. It keeps nothing: whoever wants the entries subscribes to `Logged`. Main thread only.
namespace Log {

/// Raised for every entry, except those written from inside its own handlers.
Event<const LogEntry&>& Logged();

void Write(const LogEntry& entry);
void Info(std::string text, SourceLine source = {});
void Warning(std::string text, SourceLine source = {});
void Error(std::string text, SourceLine source = {});
/// Writes an `Assert` entry unless `condition` holds.
void Assert(bool condition, std::string text, SourceLine source = {});

/// One line for a console: the type, the text and, for a fault, where it came from.
std::string ToString(const LogEntry& entry);

} // namespace Log
} // namespace Engine
