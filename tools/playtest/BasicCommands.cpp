/*
 * Translates the words of a script line into calls on the driver. Each handler takes its own
 * arguments, which throws when one is missing or malformed, and then lets the driver run the
 * frames. Handlers share no state of their own; fingers and time live in the driver.
 */
#include "tools/playtest/Commands.h"
#include "tools/playtest/Targets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

// X and Y are read in statements of their own because C++ does not fix the order in which call
// arguments are evaluated. The clamp works on doubles, before the conversion to Vector2: an X of
// 5e9 becomes 1e6.
Vector2 TakePoint(Arguments& arguments) {
    constexpr double farOffScreen = 1e6;
    const double x = arguments.Number("X");
    const double y = arguments.Number("Y");
    return glm::clamp(glm::dvec2(x, y), -farOffScreen, farOffScreen);
}

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Seconds());
}

void WaitUntil(Driver& driver, Arguments& arguments) {
    const std::string target = arguments.Rest("TARGET");
    // The target is looked up anew at each test, since it may not exist when the wait starts.
    driver.WaitFor(target, [&] { return static_cast<bool>(FindActive(target)); });
}

void Tap(Driver& driver, Arguments& arguments) {
    // An object may have a name that starts with a number, so "120 300" is first looked up as a
    // target and read as a point when no such object is active. The lookup takes from a copy,
    // which leaves the real arguments whole for TakePoint.
    if (arguments.NumberFollows() && !FindActive(Arguments(arguments).Rest("TARGET")))
        return driver.Tap(TakePoint(arguments));
    const std::string target = arguments.Rest("TARGET or X Y");
    const Ref<GameObject> object = FindActive(target);
    if (!object)
        throw CommandError(fmt::format("{} is not active", target));
    driver.Tap(ScreenPointOf(object));
}

void Down(Driver& driver, Arguments& arguments) {
    // Taken before the point, in its own statement, to keep the order of the words.
    const int finger = arguments.Integer("ID");
    driver.Down(finger, TakePoint(arguments));
}

void Move(Driver& driver, Arguments& arguments) {
    const int finger = arguments.Integer("ID");
    driver.Move(finger, TakePoint(arguments));
}

void Up(Driver& driver, Arguments& arguments) {
    driver.Up(arguments.Integer("ID"));
}

void PressKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word("NAME");
    const std::optional<Key> key = FindKey(name);
    if (!key)
        throw CommandError(fmt::format("there is no key \"{}\"", name));
    driver.platform().input().TapKey(*key);
    driver.Frame();
    driver.Frame();
}

void TypeText(Driver& driver, Arguments& arguments) {
    driver.platform().input().Type(arguments.Rest("TEXT"));
    driver.Frame();
}

void Background(Driver& driver, Arguments& arguments) {
    driver.Background(arguments.Seconds());
}

void Get(Driver& driver, Arguments& arguments) {
    driver.Print(ReadMember(arguments.Word("Class.member")));
}

} // namespace

void AddBasicCommands(Commands& commands) {
    // Inserting into a map keeps an entry that already has the same name.
    commands.insert({
        {"wait", Wait},
        {"until", WaitUntil},
        {"tap", Tap},
        {"down", Down},
        {"move", Move},
        {"up", Up},
        {"key", PressKey},
        {"type", TypeText},
        {"background", Background},
        {"get", Get},
    });
}

} // namespace Playtest
