/*
 * Encodes text for a URL's query and tests whether a text is a bare mail address, both without any
 * state.
 */
#include "engine/platform/Services.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

std::string EscapeUrlQuery(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        // A literal plus is not in the list, so it becomes %2B and stays distinct from a blank.
        // Other text goes byte by byte: é, two bytes in UTF-8, becomes %C3%A9.
        if (unreserved.find(byte) != unreserved.npos)
            escaped += byte;
        else if (byte == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

bool IsMailAddress(std::string_view text) {
    const auto isPlain = [](char c) { return c > ' ' && c <= '~'; };
    // The count of "@" comes before `front()` and `back()`, which need a text that is not empty.
    return std::ranges::all_of(text, isPlain) && text.find_first_of("<>()[],;:\\\"") == text.npos &&
           std::ranges::count(text, '@') == 1 && text.front() != '@' && text.back() != '@';
}

} // namespace Engine
