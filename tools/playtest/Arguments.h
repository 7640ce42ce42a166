#pragma once

#include "engine/core/Errors.h"
#include "game/Game.h"

#include <string>
#include <string_view>

/// The test driver: plays the real game on the scripted platform, from a script.
namespace Playtest {
using namespace Marlox;

/// A command is malformed, or what it asks for did not happen.
class CommandError : public Error {
public:
    using Error::Error;
};

/// The words of one line, taken from left to right. Each taker throws `CommandError`, with `what` as the name
/// of the argument, when that is missing or malformed.
class Arguments {
public:
    /// `line` must outlive this.
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string Word(std::string_view what);
    int Integer(std::string_view what);
    /// A finite number.
    double Number(std::string_view what);
    /// A number that is not negative.
    double Seconds();
    /// All that is left, blanks inside it included.
    std::string Rest(std::string_view what);
    /// Whether the next word is a number.
    bool NumberFollows() const;
    /// Throws unless everything has been taken.
    void End() const;

private:
    std::string_view nextWord() const { return rest_.substr(0, rest_.find_first_of(" \t")); }

    std::string_view rest_;
};

} // namespace Playtest
