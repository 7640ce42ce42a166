#pragma once

#include "engine/reflect/Value.h"

#include <string>
#include <string_view>

/// One described object as JSON text, for data that leaves the program and comes back. A reference to an
/// asset travels as the asset's name; references to scene objects do not travel.
namespace Engine::PlainJson {

/// A single line, one member per serialized field.
std::string Write(const Value& object);

/// Sets the fields that the text names and ignores members that are no field. Throws `FormatError` for a text
/// that is malformed or does not fit, and then leaves the object as it was.
void Overwrite(const Value& object, std::string_view text);

} // namespace Engine::PlainJson
