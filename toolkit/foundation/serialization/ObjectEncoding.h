#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/serialization/SerializationUtils.h"

// Any described object as a text: the Base64 form of its JSON. Reading throws `FormatError` for anything
// else.
namespace OrvantaTools::SerializationUtils {

/// Nothing for none.
std::optional<std::string> EncodeToString(const Value& object);

/// Reads the first `length` bytes, or all for -1. `OutOfRangeError` when there are not that many.
Value Deserialize(const TypeDescriptor& type, const Bytes& bytes, int length);

template <class T>
T Deserialize(const Bytes& bytes, int length = -1) {
    return Deserialize(TypeOf<T>(), bytes, length).template Get<T>();
}

/// Nothing for an absent or empty text.
template <class T>
std::optional<T> DecodeFromString(std::optional<std::string_view> encodedString) {
    const std::optional<Bytes> bytes = DecodeFromString(encodedString);
    return bytes ? std::optional(Deserialize<T>(*bytes)) : std::nullopt;
}

} // namespace OrvantaTools::SerializationUtils
