/*
 * Turns messages and exceptions into `LogEntry` values and raises them to the handlers of a
 * per-run event. The levelled functions pass through `WriteFrom`, which adds the caller's file and
 * line, while `LogException` describes the exception and names the place it left. Both routes end
 * in `Log::Write`.
 */
#include "engine/core/Log.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine {
namespace {

struct State {
    Event<const LogEntry&> logged;
    bool writing = false;
};
PerRun<State> state;

void WriteFrom(LogType type, std::string text, SourceLine source) {
    const std::string file = std::filesystem::path(source.file).filename();
    Log::Write({type, std::move(text), fmt::format("{}:{}", file, source.line)});
}

std::string Describe(std::exception_ptr error) {
    // An `exception_ptr` cannot be inspected directly, so it is rethrown here; `typeid` on the
    // caught reference then gives the thrown type, not just `std::exception`.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return fmt::format("{}: {}", CppTypeName(typeid(known)), known.what());
    } catch (...) {
        return "an exception of unknown type";
    }
}

} // namespace

Event<const LogEntry&>& Log::Logged() {
    return state->logged;
}

void Log::Write(const LogEntry& entry) {
    // One expression tests and sets the flag, so an entry that a handler writes during `Raise` is
    // dropped instead of recursing.
    if (std::exchange(state->writing, true))
        return;
    state->logged.Raise(entry);
    state->writing = false;
}

void Log::Info(std::string text, SourceLine source) {
    WriteFrom(LogType::Log, std::move(text), source);
}

void Log::Warning(std::string text, SourceLine source) {
    WriteFrom(LogType::Warning, std::move(text), source);
}

void Log::Error(std::string text, SourceLine source) {
    WriteFrom(LogType::Error, std::move(text), source);
}

void Log::Assert(bool condition, std::string text, SourceLine source) {
    if (!condition)
        WriteFrom(LogType::Assert, std::move(text), source);
}

std::string Log::ToString(const LogEntry& entry) {
    // Indexed by the enum's value, so the order must match `LogType`: `Warning` is 2 and picks the
    // third name.
    constexpr const char* names[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    std::string line = fmt::format("{}: {}", names[static_cast<int>(entry.type)], entry.text);
    if (entry.isFault())
        line += fmt::format(" (in {})", entry.stackTrace);
    return line;
}

void LogException(std::exception_ptr error, std::string_view place, Owner owner) {
    std::string where(place);
    // An owner that is empty or already destroyed gives null, and the place is then logged alone.
    if (const Object* object = owner.get())
        where += " of " + CppTypeName(typeid(*object));
    Log::Write({LogType::Exception, Describe(error), std::move(where)});
}

} // namespace Engine
