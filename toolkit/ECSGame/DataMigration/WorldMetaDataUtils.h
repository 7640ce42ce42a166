#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/serialization/BinaryReader.h"
#include "toolkit/foundation/serialization/BinaryWriter.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The types that can be saved, found in the application's module on first use in a run. Lists are in module
/// order.
namespace OrvantaTools::ECSGame::DataMigration::WorldMetaDataUtils {

using TypeList = std::vector<const TypeDescriptor*>;

/// A type whose values the file holds directly, under a fixed name.
struct PrimitiveKind {
    const TypeDescriptor* type;
    std::string name;
    std::function<void(BinaryWriter&, const Value&)> writePrimitive;
    std::function<Value(BinaryReader&)> readPrimitive;
    std::function<std::string(const Value&)> toString;
};

/// "boolean", "byte", "character", "decimal", "double", "float", "int" and "long", in that order.
const std::vector<PrimitiveKind>& allowedPrimitiveTypes();
const std::set<std::string, std::less<>>& primitiveTypesHash();
/// The entity handle, the components, the buffer elements and the serializable structs that those use.
const TypeList& allStructTypes();
const TypeList& componentTypes();
const TypeList& bufferItemTypes();
/// The entity handle first.
const TypeList& serializedStructs();
/// The enumerations that saved structs use.
const TypeList& enumTypes();

void AddPrimitiveType(PrimitiveKind kind);
/// Null for a type that is no primitive kind.
const PrimitiveKind* FindPrimitiveKind(const TypeDescriptor& type);
bool PrimitiveTypeIsAllowed(std::string_view typeFullName);
/// Null for a name of no kind.
const TypeDescriptor* GetPrimitiveType(std::string_view typeFullName);
/// Throws `ArgumentError` for a value of no kind.
void WritePrimitive(BinaryWriter& writer, const Value& value);
/// Throws `FormatError` for a name of no kind.
Value ReadPrimitive(BinaryReader& reader, std::string_view fullTypeName);

/// The name under which a save knows the type.
const std::string& FullNameOf(const TypeDescriptor& type);
/// The instance fields, public or not, in declaration order.
std::vector<const FieldDescriptor*> GetFieldsToSerialize(const TypeDescriptor& type);

// Whether types can be saved. `sb`, when given, receives a line for each problem.
bool IsCurrentMetaValid(std::string* sb = nullptr);
bool TypeAllowed(const TypeDescriptor& type, std::string* sb = nullptr);
bool SerializedStructDataTypeAllowed(const TypeDescriptor& type, std::string* sb = nullptr);

} // namespace OrvantaTools::ECSGame::DataMigration::WorldMetaDataUtils
