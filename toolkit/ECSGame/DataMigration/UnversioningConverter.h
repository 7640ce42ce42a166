#pragma once

#include "toolkit/ECSGame/DataMigration/UnversionedWorldData.h"

#include <string>
#include <string_view>

/// Turns the live entity world into its saved form and back. Types and fields are matched by name, so
/// reordering them keeps saves readable, and so does adding a type. Renaming or moving a saved type, and
/// adding, removing, renaming or retyping a field of one, makes every save that holds it unreadable.
namespace OrvantaTools::ECSGame::DataMigration::UnversioningConverter {

UnversionedWorldData VersionedToUnversioned();

/// None for a value of a type that cannot be saved.
Value FromVersionedToUnversioned(const Value& versionedValue);

/// Replaces the world's content. False when a saved type or a component's fields do not match the program's;
/// throws when a value cannot be converted. Either way, what was built so far stays in the world.
bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld);

/// A value of the program's type of that name; none when the saved one is of another primitive kind. An
/// entity handle always becomes the null entity. Throws for an unknown type, an unknown name of an
/// enumeration, a missing field or a value of the wrong shape.
Value UnversionedToVersioned(const Value& unversionedValue, std::string_view typeFullName);

/// Rebuilds the table behind `GetType`. Every load begins with it.
void UpdateCurrentTypes();
/// The program's saveable type of that name, or null.
const TypeDescriptor* GetType(std::string_view fullName);

/// A saved value as text, a field to a line.
std::string ToString(const FieldMap& unversioned, int indent = 0);
std::string ToString(const Value& unversioned, int indent = 0);
std::string GetIndent(int indent);

} // namespace OrvantaTools::ECSGame::DataMigration::UnversioningConverter
