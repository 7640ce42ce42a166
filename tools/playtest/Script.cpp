/*
 * Feeds a script to one Driver, a line at a time: the first word picks a handler from the command
 * table, and the handler takes its own words from the same Arguments. Failures travel as
 * exceptions. RunLines reports those of a line and stops, while RunScript catches those from
 * starting or quitting the app.
 */
#include "tools/playtest/Script.h"

#include "toolkit/foundation/text/StringUtils.h"
#include "tools/playtest/Commands.h"

#include <fmt/format.h>

#include <iostream>

namespace Playtest {
namespace {

Commands AllCommands() {
    Commands commands;
    AddBasicCommands(commands);
    AddDrawingCommands(commands);
    AddGameCommands(commands);
    return commands;
}

void RunLine(Driver& driver, const Commands& commands, std::string_view line) {
    if (line.empty() || line.starts_with('#'))
        return;
    Arguments arguments(line);
    const auto command = commands.find(arguments.Word("a command"));
    if (command == commands.end())
        throw CommandError("there is no such command");
    command->second(driver, arguments);
    // Comes after the handler has taken its words, so the command has already acted when this
    // throws.
    arguments.End();
}

bool RunLines(Driver& driver, std::istream& script, std::ostream& errors) {
    const Commands commands = AllCommands();
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = StringUtils::Trim(text);
        try {
            RunLine(driver, commands, line);
        } catch (const std::exception& error) {
            errors << fmt::format("line {}: {}: {}\n", number, line, error.what());
            return false;
        }
    }
    return true;
}

} // namespace

bool RunScript(const Options& options, std::istream& script, std::ostream& out, std::ostream& errors,
               CodeModule application) {
    try {
        Driver driver(options, std::move(application), out, errors);
        const bool completed = RunLines(driver, script, errors);
        // Runs after a failed line as well, and before faulted() is read.
        driver.Quit();
        return completed && !driver.faulted();
    } catch (const std::exception& error) {
        errors << "the app cannot run: " << error.what() << '\n';
        return false;
    }
}

} // namespace Playtest
