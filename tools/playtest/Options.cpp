/*
 * Turns the words of the command line into Options, throwing CommandError on the first that does
 * not fit. Parse walks the words once, and an option takes the word after it as its value, while a
 * lone plain word is the script.
 */
#include "tools/playtest/Options.h"

#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>

#include <charconv>

namespace Playtest {
namespace {

Vector2Int ParseSize(const std::string& text) {
    constexpr int longestSide = 8192;
    const auto side = [&](std::string_view digits) {
        // Text that is no number becomes -1 and so fails the same range test, with the same
        // message.
        const int pixels = StringUtils::ParseInt(digits).value_or(-1);
        if (pixels < 0 || pixels > longestSide)
            throw CommandError(fmt::format("\"{}\" is not WxH with sides of at most {}", text, longestSide));
        return pixels;
    };
    const std::vector<std::string_view> sides = StringUtils::Split(text, 'x');
    // "1080x1920" gives two parts. With one part or three, the second side is passed as empty text
    // to be refused.
    return {side(sides.front()), side(sides.size() == 2 ? sides.back() : "")};
}

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Parsing stops at the first character that is no digit, so "12ab" is caught by the end test.
    // A sign or a number beyond 64 bits sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        throw CommandError(fmt::format("\"{}\" is not a seed", text));
    return seed;
}

} // namespace

Options Options::Parse(std::span<const std::string> words) {
    Options options;
    for (auto next = words.begin(); next != words.end();) {
        const std::string& word = *next++;
        // Advances the iterator of the loop itself, so the value is not read again as an option,
        // even if it starts with a dash.
        const auto value = [&]() -> const std::string& {
            if (next == words.end())
                throw CommandError(word + " needs a value");
            return *next++;
        };
        if (word == "--data")
            options.data = value();
        else if (word == "--content")
            options.content = value();
        else if (word == "--size")
            options.size = ParseSize(value());
        else if (word == "--seed")
            options.seed = ParseSeed(value());
        else if (!word.starts_with('-') && options.script.empty())
            options.script = word;
        else
            throw CommandError(fmt::format("unexpected \"{}\"", word));
    }
    // Checked after the loop, so when the option is repeated just the last folder has to exist.
    if (!options.content.empty() && !std::filesystem::is_directory(options.content))
        throw CommandError(fmt::format("there is no folder {}", options.content.string()));
    return options;
}

} // namespace Playtest
