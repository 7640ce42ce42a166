#pragma once

#include "toolkit/foundation/text/StringUtils.h"

#include <optional>
#include <string>

namespace OrvantaTools::DebugTools {

/// Numbers as the debug inputs show and read them.
namespace NumberText {

/// The shortest text that reads back as the same number.
template <class T>
std::string Write(T number) {
    return fmt::format("{}", number);
}

/// An `int`, or a finite `float` or `double` with a decimal point or comma; nothing for any other text.
template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, int>) {
        return StringUtils::ParseInt(text);
    } else {
        T number{};
        return StringUtils::TryParse(text, number) ? std::optional(number) : std::nullopt;
    }
}

} // namespace NumberText

} // namespace OrvantaTools::DebugTools
