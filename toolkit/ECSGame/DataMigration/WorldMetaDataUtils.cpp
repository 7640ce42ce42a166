/*
 * Keeps a per-run registry of the types a save may hold and checks other types against it. The
 * registry starts from the entity handle, the components and the buffer elements found by
 * reflection, then follows their instance fields to the serializable structs and enums they use.
 * Reading, writing and naming of single values go through the list of primitive kinds, searched by
 * descriptor or by name. Validation is a mutual recursion: TypeAllowed hands structs to
 * SerializedStructDataTypeAllowed, which hands each field's type back. Problems become lines in an
 * optional string, while the result is a plain bool.
 */
#include "toolkit/ECSGame/DataMigration/WorldMetaDataUtils.h"

#include "engine/core/PerRun.h"
#include "engine/core/Unicode.h"
#include "engine/entities/Entity.h"
#include "toolkit/foundation/reflection/TypeQueries.h"
#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Printing.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvantaTools::ECSGame::DataMigration::WorldMetaDataUtils {

namespace {

std::string ToText(auto value) {
    return fmt::to_string(value);
}

std::string ToText(char16_t value) {
    return Unicode::ToUtf8(std::u16string(1, value));
}

// The three 32-bit parts form one 96-bit integer, and scale says how many of its decimal digits
// follow the point.
std::string ToText(Decimal value) {
    const auto magnitude = (__uint128_t{value.high} << 32 | value.middle) << 32 | value.low;
    // Padding to scale + 1 digits keeps at least one digit before the point. A magnitude of 5 with
    // scale 2 becomes "005", and the point goes in at 3 - 2 = 1, giving "0.05".
    std::string digits = fmt::format("{:0{}}", magnitude, value.scale + 1);
    if (value.scale > 0)
        digits.insert(digits.size() - value.scale, ".");
    return value.negative ? "-" + digits : digits;
}

// T is deduced from both the writer and the reader method, so a pair that disagrees on the type
// does not compile. The lambdas hide T, which lets kinds of different types share one vector.
template <class T>
PrimitiveKind KindOf(const char* name, void (BinaryWriter::*write)(T), T (BinaryReader::*read)()) {
    return {&TypeOf<T>(), name,
            [write](BinaryWriter& writer, const Value& value) { (writer.*write)(value.As<T>()); },
            [read](BinaryReader& reader) { return Value::Of((reader.*read)()); },
            [](const Value& value) { return ToText(value.As<T>()); }};
}

TypeList StructsOf(TypeList types) {
    std::erase_if(types, [](const TypeDescriptor* type) { return !ReflectionUtils::IsStruct(*type); });
    return types;
}

// The member initialisers at the bottom run before the constructor body, in declaration order. So
// allStructs already holds the entity handle, and components and bufferItems are already filled,
// when the body appends them.
struct SaveableTypes {
    SaveableTypes() {
        Add(KindOf("boolean", &BinaryWriter::WriteBoolean, &BinaryReader::ReadBoolean));
        Add(KindOf("byte", &BinaryWriter::WriteByte, &BinaryReader::ReadByte));
        Add(KindOf("character", &BinaryWriter::WriteChar, &BinaryReader::ReadChar));
        Add(KindOf("decimal", &BinaryWriter::WriteDecimal, &BinaryReader::ReadDecimal));
        Add(KindOf("double", &BinaryWriter::WriteDouble, &BinaryReader::ReadDouble));
        Add(KindOf("float", &BinaryWriter::WriteFloat, &BinaryReader::ReadFloat));
        Add(KindOf("int", &BinaryWriter::WriteInt32, &BinaryReader::ReadInt32));
        Add(KindOf("long", &BinaryWriter::WriteInt64, &BinaryReader::ReadInt64));

        allStructs.insert(allStructs.end(), components.begin(), components.end());
        allStructs.insert(allStructs.end(), bufferItems.begin(), bufferItems.end());
        // Must come before the enum search, because IsReferenced looks through allStructs. An enum
        // used only by a referenced struct would be missed otherwise.
        AddReferencedStructs();
        for (const TypeDescriptor* type : ReflectionUtils::GetAllModuleTypes())
            if (type->isEnum() && IsReferenced(*type))
                enums.push_back(type);
    }

    void Add(PrimitiveKind kind) {
        // The name is copied into the set before the move, which may leave kind.name empty.
        kindNames.insert(kind.name);
        kinds.push_back(std::move(kind));
    }

    // Compares descriptors by address, and only against the storage types of non-static fields. A
    // type used solely by a static field does not count.
    bool IsReferenced(const TypeDescriptor& type) const {
        return std::ranges::any_of(allStructs, [&](const TypeDescriptor* user) {
            return std::ranges::count(GetFieldsToSerialize(*user), &type, &FieldDescriptor::storageType) > 0;
        });
    }

    // Repeats passes over the candidates until one adds nothing, since each new struct can bring
    // in the structs of its own fields. If a component uses A and A uses B, B is found in the same
    // pass when the reverse walk meets A first, and in the next pass otherwise. The count test
    // keeps out duplicates, which also makes the loop end.
    void AddReferencedStructs() {
        const TypeList candidates = StructsOf(ReflectionUtils::GetAllModuleTypes());
        for (std::size_t known = 0; known < allStructs.size();) {
            known = allStructs.size();
            for (auto type = candidates.rbegin(); type != candidates.rend(); ++type) {
                if (ReflectionUtils::HasAttribute<Serializable>(**type) &&
                    std::ranges::count(allStructs, *type) == 0 && IsReferenced(**type)) {
                    // Only structs found through fields arrive here. Components and buffer
                    // elements are in allStructs already, so they stay out of this list.
                    serialized.push_back(*type);
                    allStructs.push_back(*type);
                }
            }
        }
    }

    std::vector<PrimitiveKind> kinds;
    std::set<std::string, std::less<>> kindNames;
    TypeList allStructs{&TypeOf<Entity>()};
    TypeList components = StructsOf(ReflectionUtils::GetAllDerivedTypes<IComponentData>());
    TypeList bufferItems = StructsOf(ReflectionUtils::GetAllDerivedTypes<IBufferElementData>());
    TypeList serialized{&TypeOf<Entity>()};
    TypeList enums;
};
PerRun<SaveableTypes> saveable;

// The first match wins, so adding a second kind for the same type or name does not replace the
// earlier one. The pointer leads into the vector and does not survive a reallocation.
const PrimitiveKind* FindKind(const auto& key, auto member) {
    const auto found = std::ranges::find(saveable->kinds, key, member);
    return found == saveable->kinds.end() ? nullptr : &*found;
}

/// Gives `holds`, after noting the problem when it does not.
bool Require(bool holds, std::string* sb, const std::string& problem) {
    if (!holds && sb)
        *sb += problem + "\n";
    return holds;
}

} // namespace

const std::vector<PrimitiveKind>& allowedPrimitiveTypes() {
    return saveable->kinds;
}

const std::set<std::string, std::less<>>& primitiveTypesHash() {
    return saveable->kindNames;
}

const TypeList& allStructTypes() {
    return saveable->allStructs;
}

const TypeList& componentTypes() {
    return saveable->components;
}

const TypeList& bufferItemTypes() {
    return saveable->bufferItems;
}

const TypeList& serializedStructs() {
    return saveable->serialized;
}

const TypeList& enumTypes() {
    return saveable->enums;
}

// May reallocate the vector of kinds, so pointers from FindPrimitiveKind and names from FullNameOf
// must not be held across this call.
void AddPrimitiveType(PrimitiveKind kind) {
    saveable->Add(std::move(kind));
}

const PrimitiveKind* FindPrimitiveKind(const TypeDescriptor& type) {
    return FindKind(&type, &PrimitiveKind::type);
}

bool PrimitiveTypeIsAllowed(std::string_view typeFullName) {
    return primitiveTypesHash().contains(typeFullName);
}

const TypeDescriptor* GetPrimitiveType(std::string_view typeFullName) {
    const PrimitiveKind* kind = FindKind(typeFullName, &PrimitiveKind::name);
    return kind ? kind->type : nullptr;
}

void WritePrimitive(BinaryWriter& writer, const Value& value) {
    // An empty value is sorted out before its type is asked for, and ends in the same error as an
    // unknown type.
    const PrimitiveKind* kind = value ? FindPrimitiveKind(value.type()) : nullptr;
    if (!kind)
        throw ArgumentError("the value is of no kind that can be saved");
    kind->writePrimitive(writer, value);
}

Value ReadPrimitive(BinaryReader& reader, std::string_view fullTypeName) {
    const PrimitiveKind* kind = FindKind(fullTypeName, &PrimitiveKind::name);
    if (!kind)
        throw FormatError(fmt::format("the save does not describe the type {}", fullTypeName));
    return kind->readPrimitive(reader);
}

// Primitive kinds go by their short fixed name, such as "int", and other types by their reflected
// full name. The reference points into the registry or the descriptor, not to a copy.
const std::string& FullNameOf(const TypeDescriptor& type) {
    const PrimitiveKind* kind = FindPrimitiveKind(type);
    return kind ? kind->name : type.fullName;
}

std::vector<const FieldDescriptor*> GetFieldsToSerialize(const TypeDescriptor& type) {
    std::vector<const FieldDescriptor*> fields;
    fields.reserve(type.fields.size());
    for (const FieldDescriptor& field : type.fields)
        if (!field.isStatic)
            fields.push_back(&field);
    return fields;
}

// Uses &= because it does not short-circuit: the remaining types are still checked and reported
// after one has failed.
bool IsCurrentMetaValid(std::string* sb) {
    bool valid = true;
    for (const TypeDescriptor* type : componentTypes())
        valid &= TypeAllowed(*type, sb);
    for (const TypeDescriptor* type : bufferItemTypes())
        valid &= SerializedStructDataTypeAllowed(*type, sb);
    return valid;
}

bool TypeAllowed(const TypeDescriptor& type, std::string* sb) {
    if (FindPrimitiveKind(type))
        return true;
    // Worked out ahead of the struct check, so that a struct with both an access problem and a
    // content problem gets both reported.
    const bool reachable =
        Require(!type.isNested() || type.isPublic(), sb,
                "type " + type.fullName + " is not public and nested, migration cant access it");
    if (type.isEnum())
        return reachable;
    if (ReflectionUtils::IsStruct(type))
        return SerializedStructDataTypeAllowed(type, sb) && reachable;
    return Require(false, sb,
                   "type " + type.name + " is not serialized struct, enum or one of " +
                       Utils::PrintCollection(Utils::ConvertAll(saveable->kinds, &PrimitiveKind::name)));
}

bool SerializedStructDataTypeAllowed(const TypeDescriptor& type, std::string* sb) {
    bool allowed = Require(ReflectionUtils::IsStruct(type), sb, type.name + " should be struct");
    // Membership is tested by descriptor address. A struct gets into the list as a component, as a
    // buffer element or through a field of a struct already there.
    allowed &= Require(std::ranges::count(allStructTypes(), &type) > 0, sb,
                       type.name + " is not among the program's own types");
    allowed &= Require(type.Is(TypeOf<IComponentData>()) || type.Is(TypeOf<IBufferElementData>()) ||
                           ReflectionUtils::HasAttribute<Serializable>(type),
                       sb, type.name + " must be a component, a buffer element or marked serializable");
    const auto fieldAllowed = [sb](const FieldDescriptor* field) {
        return TypeAllowed(*field->storageType, sb);
    };
    // The field check stands left of && so that it runs even when the struct itself has already
    // failed.
    return std::ranges::all_of(GetFieldsToSerialize(type), fieldAllowed) && allowed;
}

} // namespace OrvantaTools::ECSGame::DataMigration::WorldMetaDataUtils
