#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace OrvantaTools::Utils {

/// An empty text builder from the pool: the one returned last, or a new one.
std::unique_ptr<std::string> GetPCSB();
void ReturnPCSB(std::unique_ptr<std::string> sb);

/// Appends the value's `ToString()`, or else what fmt prints for it; nothing when it is missing.
template <class T>
void AppendText(std::string& text, const T& value) {
    if (IsMissing(value))
        return;
    if constexpr (requires { value.ToString(); })
        text += value.ToString();
    else if constexpr (std::convertible_to<const T&, std::string_view>)
        text += value;
    else if constexpr (Nullable<T>)
        AppendText(text, *value);
    else
        fmt::format_to(std::back_inserter(text), "{}", value);
}

/// Joins the texts of the elements that pass `filter`, or gives `whenNoItems` when there are none. Unless
/// `maxCount` is -1 it stops after that many, but never before the first. `toString` and `filter` may be
/// missing.
template <Sequence S, class ToText = std::nullptr_t, class Predicate = std::nullptr_t>
std::string PrintCollection(S&& items, std::string_view separator = ", ",
                            std::string_view whenNoItems = "NoItems", int maxCount = -1, ToText toString = {},
                            Predicate filter = {}) {
    std::unique_ptr<std::string> builder = GetPCSB();
    int printed = 0;
    for (auto&& item : items) {
        if constexpr (!std::is_null_pointer_v<Predicate>) {
            if (!IsMissing(filter) && !Call(filter, item))
                continue;
        }
        if (printed > 0)
            *builder += separator;
        if constexpr (std::is_null_pointer_v<ToText>)
            AppendText(*builder, item);
        else if constexpr (Nullable<ToText> && fmt::is_formattable<ElementOf<S>>::value)
            toString ? AppendText(*builder, toString(item)) : AppendText(*builder, item);
        else
            AppendText(*builder, Call(toString, item));
        if (++printed >= maxCount && maxCount != -1)
            break;
    }
    std::string text(printed > 0 ? std::string_view(*builder) : whenNoItems);
    ReturnPCSB(std::move(builder));
    return text;
}

} // namespace OrvantaTools::Utils
