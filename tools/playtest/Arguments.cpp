/*
 * Takes a command's arguments off the front of one line. `rest_` is kept trimmed, so the next word
 * starts at its first character and an empty `rest_` means that nothing is left. The numeric
 * takers go through Word, so a malformed number has already been consumed when they throw.
 */
#include "tools/playtest/Arguments.h"

#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>

#include <utility>

namespace Playtest {
namespace {

[[noreturn]] void ThrowExpected(std::string_view what, std::string_view found) {
    throw CommandError(found.empty() ? fmt::format("expected {}", what)
                                     : fmt::format("expected {}, not \"{}\"", what, found));
}

} // namespace

Arguments::Arguments(std::string_view line) : rest_(StringUtils::Trim(line)) {}

std::string Arguments::Word(std::string_view what) {
    const std::string word(nextWord());
    if (word.empty())
        ThrowExpected(what, word);
    // The word is a prefix of `rest_`, so the cut is in range; trimming again restores the rule
    // that the next word starts at the front.
    rest_ = StringUtils::Trim(rest_.substr(word.size()));
    return word;
}

int Arguments::Integer(std::string_view what) {
    const std::string word = Word(what);
    if (const std::optional<int> number = StringUtils::ParseInt(word))
        return *number;
    ThrowExpected(what, word);
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    if (double number = 0; StringUtils::TryParse(word, number))
        return number;
    ThrowExpected(what, word);
}

double Arguments::Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0)
        throw CommandError("time cannot go back");
    return seconds;
}

std::string Arguments::Rest(std::string_view what) {
    if (empty())
        ThrowExpected(what, rest_);
    // Leaves `rest_` empty, so a later End passes.
    return std::string(std::exchange(rest_, {}));
}

// Looks at the next word without taking it, so the caller can still choose how to read it.
bool Arguments::NumberFollows() const {
    double number = 0;
    return StringUtils::TryParse(nextWord(), number);
}

void Arguments::End() const {
    if (!empty())
        ThrowExpected("the end of the line", rest_);
}

} // namespace Playtest
