#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

#include <optional>
#include <string_view>
#include <utility>

/// The stored forms of the values that the preference store has no type for.
namespace OrvantaTools::PrefsUtils {

/// Stored as the integer 1 or 0; any other integer reads as false.
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

/// Stored as the Base64 text of its eight bytes. A text that is not that throws `FormatError`.
double GetDouble(std::string_view key, double defaultVal);
void SetDouble(std::string_view key, double val);

/// The number of the enumeration value that the stored text spells, by its exact name or in decimal digits.
std::optional<std::int64_t> TryGetEnumNumber(std::string_view key, const TypeDescriptor& enumType);
void SetEnumNumber(std::string_view key, const TypeDescriptor& enumType, std::int64_t number);

/// Nothing when the key is missing or its text is no value of `T`.
template <class T>
std::optional<T> TryGetEnum(std::string_view key) {
    const std::optional<std::int64_t> number = TryGetEnumNumber(key, TypeOf<T>());
    if (!number || !std::in_range<std::underlying_type_t<T>>(*number))
        return std::nullopt;
    return static_cast<T>(*number);
}

template <class T>
T GetEnum(std::string_view key, T defaultValue) {
    return TryGetEnum<T>(key).value_or(defaultValue);
}

/// Stored as its name, or as its number when it has none.
template <class T>
void SetEnum(std::string_view key, T value) {
    SetEnumNumber(key, TypeOf<T>(), static_cast<std::int64_t>(value));
}

} // namespace OrvantaTools::PrefsUtils
