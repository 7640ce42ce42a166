/*
 * Builds, stores, searches and compares the schema of a save. The four lists are filled from the
 * running program's types or read from bytes, and reading, writing, printing and hashing visit
 * them through one helper that fixes their order. The version is handled apart from the lists, so
 * whoever writes a full save must put the header first. Lookups by name scan the lists and give
 * pointers into them, which hold only as long as those lists are not changed.
 */
#include "toolkit/ECSGame/DataMigration/WorldMetaData.h"

#include "toolkit/ECSGame/DataMigration/DataVersion.h"
#include "toolkit/ECSGame/DataMigration/WorldMetaDataUtils.h"
#include "toolkit/foundation/math/Hash.h"
#include "toolkit/foundation/sequences/Converting.h"
#include "toolkit/foundation/sequences/Printing.h"

#include <fmt/format.h>

#include <algorithm>

namespace OrvantaTools::ECSGame::DataMigration {

namespace {

template <class Meta>
std::vector<Meta> DescribeAll(const WorldMetaDataUtils::TypeList& types) {
    return Utils::ConvertAll(types, [](const TypeDescriptor* type) { return Meta::CreateFromType(*type); });
}

template <class Meta>
const Meta* FindByName(const std::vector<Meta>& list, std::string_view fullName) {
    const auto found = std::ranges::find(list, fullName, &Meta::fullName);
    return found == list.end() ? nullptr : &*found;
}

/// The last `segments` parts of the name, as one identifier.
std::string ShortName(std::string_view fullName, int segments) {
    std::string name;
    // Runs from the end and builds the name back to front. Game.Units.Body+Part gives Body_Part
    // for 1 segment and UnitsBody_Part for 2. Asking for more segments than there are gives the
    // whole name without its points.
    for (auto c = fullName.rbegin(); c != fullName.rend() && segments > 0; ++c) {
        if (*c == '.')
            --segments;
        else
            name.insert(name.begin(), *c == '+' ? '_' : *c);
    }
    return name;
}

} // namespace

// Both the file layout and the hash depend on this order, so changing it makes older saves
// unreadable. `Self` is deduced as const or not, which lets Write see constant lists and Read fill
// them.
template <class Self>
void WorldMetaData::ForEachList(Self& self, auto visit) {
    visit(self.components, "components");
    visit(self.serializedStructs, "serializedStructs");
    visit(self.buffers, "buffers");
    visit(self.enums, "enums");
}

WorldMetaData WorldMetaData::CreateCurrent() {
    WorldMetaData meta;
    meta.version = DataVersion::versionInd();
    meta.components = DescribeAll<SerializedStructMetaData>(WorldMetaDataUtils::componentTypes());
    meta.serializedStructs = DescribeAll<SerializedStructMetaData>(WorldMetaDataUtils::serializedStructs());
    meta.buffers = DescribeAll<SerializedStructMetaData>(WorldMetaDataUtils::bufferItemTypes());
    meta.enums = DescribeAll<EnumMetaData>(WorldMetaDataUtils::enumTypes());
    return meta;
}

void WorldMetaData::WriteVersion(BinaryWriter& writer) const {
    writer.WriteInt32(version);
    writer.WriteInt32(version);
}

int WorldMetaData::ReadVersion(BinaryReader& reader) {
    const int version = reader.ReadInt32();
    // Both numbers are consumed even when they differ, so the reader stands behind the header
    // either way.
    return reader.ReadInt32() == version ? version : noVersion;
}

void WorldMetaData::Write(BinaryWriter& writer) const {
    ForEachList(*this, [&](const auto& list, auto) { SerializationUtils::WriteList(list, writer); });
}

void WorldMetaData::Read(BinaryReader& reader) {
    ForEachList(*this, [&](auto& list, auto) { SerializationUtils::ReadList(list, reader); });
}

std::string WorldMetaData::EncodeToString() const {
    BinaryWriter writer;
    WriteVersion(writer);
    Write(writer);
    return SerializationUtils::EncodeToString(writer.bytes());
}

std::optional<WorldMetaData> WorldMetaData::DecodeFromString(std::string_view text) {
    const std::optional<Bytes> bytes = SerializationUtils::DecodeFromString(text);
    if (!bytes)
        return std::nullopt;
    BinaryReader reader(*bytes);
    WorldMetaData meta;
    // Differing numbers do not stop the decoding; the result then carries noVersion as its
    // version.
    meta.version = ReadVersion(reader);
    meta.Read(reader);
    return meta;
}

const SerializedStructMetaData* WorldMetaData::GetComponentMeta(std::string_view fullName) const {
    return FindByName(components, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetBufferMeta(std::string_view fullName) const {
    return FindByName(buffers, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetSerializedStructMeta(std::string_view fullName) const {
    return FindByName(serializedStructs, fullName);
}

const EnumMetaData* WorldMetaData::GetEnumMeta(std::string_view fullName) const {
    return FindByName(enums, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetAnyStructMeta(std::string_view fullName) const {
    for (const auto* list : {&components, &buffers, &serializedStructs})
        if (const SerializedStructMetaData* found = FindByName(*list, fullName))
            return found;
    return nullptr;
}

// Starts each name at its last segment and lengthens the shared ones round by round.
// Game.Land.Unit and Game.Sea.Unit both begin as Unit, become LandUnit and SeaUnit in the round
// for 2 segments, and stay so in the round for 3. The map is keyed by full name, so a type that
// stands in several lists does not clash with itself.
std::map<std::string, std::string> WorldMetaData::CreateShortNames() const {
    std::map<std::string, std::string> shortNames;
    int mostSegments = 1;
    const auto add = [&](const std::string& fullName) {
        shortNames[fullName] = ShortName(fullName, 1);
        // The points plus one, so Game.Land.Unit counts 3. The longest name sets the last round.
        mostSegments = std::max(mostSegments, static_cast<int>(std::ranges::count(fullName, '.')) + 1);
    };
    ForEachList(*this, [&](const auto& list, auto) {
        for (const auto& entry : list)
            add(entry.fullName);
    });
    std::ranges::for_each(WorldMetaDataUtils::primitiveTypesHash(), add);

    for (int segments = 2; segments <= mostSegments; ++segments) {
        // Counted before a name changes in this round, so both sides of a clash are lengthened and
        // not just one. The count is made afresh each round, since a longer name may meet one that
        // was unique until then.
        std::map<std::string, int> users;
        for (const auto& [fullName, shortName] : shortNames)
            ++users[shortName];
        for (auto& [fullName, shortName] : shortNames)
            if (users[shortName] > 1)
                shortName = ShortName(fullName, segments);
    }
    return shortNames;
}

std::string WorldMetaData::ToWriteableFullName(std::string typeFullName) {
    std::ranges::replace(typeFullName, '+', '.');
    return typeFullName;
}

std::string WorldMetaData::ToString() const {
    std::string text = fmt::format("metadata:\nversion {0}\n", version);
    ForEachList(*this, [&](const auto& list, const char* label) {
        const auto line = [](const auto& entry) { return "\t\t" + entry.ToString(); };
        text += fmt::format("\t{} {}\n{}\n", list.size(), label,
                            Utils::PrintCollection(list, "\n", "", -1, line));
    });
    return text;
}

int WorldMetaData::GetHashCode() const {
    std::int64_t hash = Utils::ToHash(version);
    // The list is taken by value, so sorting it leaves the schema as it is. Each list's hash is
    // folded into the one so far, so the version counts, and so does the list in which a type
    // stands.
    ForEachList(*this, [&]<class Meta>(std::vector<Meta> sorted, auto) {
        std::ranges::stable_sort(sorted, {}, &Meta::fullName);
        hash = Utils::ToHash(Utils::ToHash(sorted, &Meta::GetHashCode), hash);
    });
    return static_cast<int>(hash);
}

} // namespace OrvantaTools::ECSGame::DataMigration
