/*
 * Pins down the save file's format and what happens to a file that cannot be loaded or written.
 * The helpers build files byte by byte, `Load` puts them in the place of the save and reads them,
 * and the tests compare the resulting world or the files left behind. Disk faults, mail and
 * preferences come from the scripted platform, which stays the same when a test boots again.
 * Changing a type in `SampleWorld.h` changes the bytes expected here.
 */
#include "tests/support/EngineTest.h"
#include "tests/toolkit/ECSGame/DataMigration/SampleWorld.h"
#include "toolkit/ECSGame/DataMigration/Serialization.h"
#include "toolkit/ECSGame/DataMigration/UnversioningConverter.h"
#include "toolkit/ECSGame/DataMigration/WorldMetaDataUtils.h"
#include "toolkit/ui/mail/MailConfiguration.h"

#include <fmt/format.h>

namespace Sample {
namespace {

using namespace DataMigration;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The file's pieces, spelled out without the program's own writer.
std::string Int(int value) {
    // Four bytes, lowest first, so 5 becomes 05 00 00 00.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}
// The length takes a single byte, which is enough for the short names used here.
std::string Text(const std::string& text) {
    return char(text.size()) + text;
}
/// `fields` alternates types and names.
std::string Struct(const std::string& name, const std::vector<std::string>& fields) {
    // The count is of fields, not strings: four strings make two fields.
    std::string bytes = Text(name) + Int(static_cast<int>(fields.size() / 2));
    for (const std::string& each : fields)
        bytes += Text(each);
    return bytes;
}
const std::string header = Int(1) + Int(1), none = Int(0), one = Int(1);

/// A file whose one entity carries one component, of this description and with these bytes.
std::string FileOf(const std::string& component, const std::string& value) {
    // After the header come four counted lists: one component, no nested structs, no buffer types
    // and one enum with no value names. Then one entity follows, with one component at schema
    // index 0, its bytes, and no buffers.
    return header + one + component + none + none + one + Text("Sample.Pet+Mood") + none + one + one +
           Int(0) + value + none;
}

class Save : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { Sample::AddTypes(module); }

    // `ending` reaches the copies that are kept beside the save, such as ".broken".
    std::string File(const std::string& ending = "") {
        return platform.files().Read("SaveWorld.dat" + ending);
    }
    // Writes the bytes directly, so the loader meets exactly these and nothing the serializer
    // made.
    bool Load(const std::string& bytes) {
        platform.files().Write("SaveWorld.dat", bytes);
        return Serialization::TryLoadWorld();
    }
    static Pet pet() { return ECSUtils::GetSingleComponentData<Pet>(); }
};

TEST_F(Save, IsByteForByteTheFormatAndLoadsBack) {
    // Four lists, each led by its count: components, the structs nested in them, buffer items, and
    // enums with their value names.
    const std::string schema =
        Int(2) + Struct("Sample.Pet", {"Sample.Pet+Mood", "mood", "int", "age"}) +
        Struct("Sample.Bag", {"Sample.Kinds", "kinds", "Entities.Entity", "owner"}) + //
        Int(2) + Struct("Entities.Entity", {"int", "Index", "int", "Version"}) +
        Struct("Sample.Kinds", {"boolean", "y", "byte", "b", "character", "c", "decimal", "p", "double", "w",
                                "float", "n", "long", "l"}) + //
        one +
        Struct("OrvantaTools.ECSGame.StringChar", {"int", "charInt"}) + //
        one + Text("Sample.Pet+Mood") + Int(2) + Text("sad") + Text("glad");
    // The `s` suffix keeps the zero bytes, at which a plain literal would end. The letter takes
    // two bytes as UTF-8, and the long -2 is written as its low half, -2, and then its high half,
    // -1.
    const std::string kindBytes = "\x01\x07\xc3\xa9"s + Int(15) + none + none + "\0\0\x01\x80"s +
                                  "\0\0\0\0\0\0\xf0\x3f"s + "\0\0\0\x3f"s + Int(-2) + Int(-1);
    // Both entities are spelled out: the first has two components and a buffer of two units, the
    // second has neither. Only the owner's index and version vary.
    const auto fileWithOwner = [&](const std::string& owner) {
        return header + schema + Int(2) +                                             //
               Int(2) + Int(0) + Text("glad") + Int(5) + Int(1) + kindBytes + owner + //
               one + Int(0) + Int(2) + Int('H') + Int('i') +                          //
               none + none;
    };

    CreateWorld();
    Serialization::SaveWorld();
    EXPECT_EQ(File(), fileWithOwner(none + none));

    // The same file with an owner of index 3 and version 1 must load with a null owner, since a
    // loaded entity need not get its old handle back.
    ASSERT_TRUE(Load(fileWithOwner(Int(3) + Int(1))));
    const Entity e = ECSUtils::GetSingleEntity<Pet>();
    EXPECT_EQ(pet(), (Pet{Pet::Mood::glad, 5}));
    EXPECT_EQ(ECSUtils::Get<Bag>(e).kinds, kinds);
    EXPECT_EQ(ECSUtils::Get<Bag>(e).owner, Entity::Null) << "handles never survive a save";
    EXPECT_EQ(ECSUtils::GetString(e), "Hi");
    // Two, not four: loading replaces the world that `CreateWorld` made.
    EXPECT_EQ(std::ranges::distance(ECSUtils::manager().entities()), 2);
}

TEST_F(Save, MatchesFieldsByNameAndRefusesOtherDifferences) {
    const std::string mood = "Sample.Pet+Mood";
    // The fields stand in the opposite order to the described type. The mood "7" is no known name
    // but a number, and loads as that value. The enum's empty list of names does not count as a
    // difference.
    ASSERT_TRUE(Load(FileOf(Struct("Sample.Pet", {"int", "age", mood, "mood"}), Int(9) + Text("7"))));
    EXPECT_EQ(pet(), (Pet{Pet::Mood(7), 9}));

    // Each file but the last departs from the loadable one above in a single respect. "Sad" shows
    // that value names are case-sensitive.
    const std::pair<const char*, std::string> cases[] = {
        {"an unknown type", FileOf(Struct("Sample.Cat", {"int", "age"}), Int(9))},
        {"a field less", FileOf(Struct("Sample.Pet", {"int", "age"}), Int(9))},
        {"a field more",
         FileOf(Struct("Sample.Pet", {"int", "age", mood, "mood", "byte", "x"}), Int(9) + Text("sad") + "x")},
        {"a renamed field",
         FileOf(Struct("Sample.Pet", {"int", "years", mood, "mood"}), Int(9) + Text("sad"))},
        {"another kind", FileOf(Struct("Sample.Pet", {"float", "age", mood, "mood"}), Int(9) + Text("sad"))},
        {"an unknown name", FileOf(Struct("Sample.Pet", {"int", "age", mood, "mood"}), Int(9) + Text("Sad"))},
        {"no bytes", ""},
    };
    for (const auto& [what, file] : cases) {
        EXPECT_FALSE(Load(file)) << what;
        EXPECT_TRUE(Serialization::migrationFailing()) << what;
    }
}

TEST_F(Save, HostileFileIsUnreadableAtACostBoundedByItsSize) {
    const std::string most = Int(std::numeric_limits<int>::max());
    // Builds structs named "0", "1" and so on, whose fields all have the next struct as their
    // type, down to an empty last one. With two fields each and a length of 30, expanding them
    // fully would reach the last struct 2^30 times, though the file describes only 31.
    const auto chain = [](int length, int fieldsEach) {
        std::string bytes = header + Int(length + 1);
        for (int i = 0; i < length; ++i) {
            const std::string next = std::to_string(i + 1);
            bytes += Struct(std::to_string(i),
                            fieldsEach == 1 ? std::vector{next, "a"s} : std::vector{next, "a"s, next, "b"s});
        }
        return bytes + Struct(std::to_string(length), {}) + none + none + none + one + one + Int(0) + none;
    };
    // Items of an empty struct take no bytes, so for "a huge count of nothing" the bytes left in
    // the file set no limit to the count. The last case has an empty schema, in which index 4
    // names nothing.
    const std::pair<const char*, std::string> cases[] = {
        {"a struct in itself", FileOf(Struct("Loop", {"Loop", "again"}), "")},
        {"very deep nesting", chain(50'000, 1)},
        {"nesting that doubles", chain(30, 2)},
        {"a huge count", header + most},
        {"a huge count of nothing",
         header + none + none + one + Struct("Empty", {}) + none + one + none + one + Int(0) + most},
        {"a huge text", header + one + "\xff\xff\xff\xff\x07"},
        {"an index outside the schema", header + none + none + none + none + one + one + Int(4) + none},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(Load(file)) << what;
}

TEST_F(Save, WhicheverFileOperationFailsTheFileHoldsAWholeWorld) {
    for (const DiskFault fault : {DiskFault::Fail, DiskFault::CutShort}) {
        int step = 1;
        // Each round makes a later disk operation fail, until a save finishes without reaching the
        // planned one.
        for (bool faulted = true; faulted; ++step) {
            Serialization::ClearWorld();
            const Entity e = ECSUtils::CreateEntity(Pet{.age = 1});
            // The file now holds age 1 and the world is about to hold 2, so the age loaded below
            // tells which save survived.
            Serialization::SaveWorld();
            ECSUtils::Set(e, Pet{.age = 2});

            platform.disk().Plan(fault, step);
            Serialization::SaveWorld();
            faulted = platform.disk().faulted();
            // Healing comes before loading, because a fault the save did not reach would otherwise
            // still be pending for the load.
            platform.disk().Heal();

            ASSERT_TRUE(Serialization::TryLoadWorld()) << step;
            // Taking the faults also clears them, which `TearDown` needs after the rounds that
            // lose a save.
            EXPECT_EQ(pet().age, TakeFaults().empty() ? 2 : 1)
                << "an error is logged exactly when the save is lost, step " << step;
        }
        // `step` is raised once more after the round without a fault: with three operations,
        // rounds 1 to 3 fault, round 4 does not, and `step` ends at 5.
        EXPECT_GT(step, 4) << "writing, syncing and renaming are steps of their own";
    }
}

TEST_F(Save, FileThatWasNotLoadedIsKeptBeforeItIsReplaced) {
    const std::string unreadable = header + "nonsense", mismatched = Int(1) + Int(2);
    EXPECT_FALSE(Load(unreadable));
    platform.disk().Plan(DiskFault::Fail);
    Serialization::SaveWorld();
    EXPECT_EQ(File(), unreadable) << "while it cannot be kept, nothing is written";
    EXPECT_EQ(TakeFaults().size(), 1);
    Serialization::SaveWorld();
    // The second save replaces a file that this run wrote itself, so it must not push the
    // unreadable one out of ".broken".
    Serialization::SaveWorld();
    EXPECT_EQ(File(".broken"), unreadable);

    EXPECT_FALSE(Load(mismatched));
    // A different second header number is refused too, but does not count as a failed migration.
    EXPECT_FALSE(Serialization::migrationFailing());
    Serialization::SaveWorld();
    // The newest kept file takes ".broken" and the earlier one moves on to ".broken.1".
    EXPECT_EQ(std::pair(File(".broken"), File(".broken.1")), std::pair(mismatched, unreadable));

    // Even a sound file is kept when it could not be opened, since its content was never taken
    // into the world.
    const std::string sound = File();
    platform.disk().Plan(DiskFault::CutShort);
    EXPECT_FALSE(Serialization::TryLoadWorld()) << "it cannot be opened";
    platform.disk().Heal();
    CreateWorld();
    Serialization::SaveWorld();
    EXPECT_EQ(File(".broken"), sound);
}

TEST_F(Save, OnlyAReleaseBuildMailsABrokenSaveAndItsTextRestoresIt) {
    for (const char* mode : {"Develop", "Release"}) {
        // The mode is written before `Boot` so that the new run starts with it. The platform
        // outlives both runs, so the single mail checked below is the total of the two.
        WriteContent("settings/BuildModeSettings.json", fmt::format(R"({{"_mode": "{}"}})", mode));
        Boot();
        MailConfiguration::current() = {"mail.example", "devs@example.org", "game@example.org", "secret"};
        Load("bad");
        Frames();
    }
    ASSERT_EQ(platform.mail().sent.size(), 1);
    EXPECT_THAT(platform.mail().sent[0].subject, testing::StartsWith("Broken save"));
    // Base64 of "bad". The same text given to `ApplySaveFromStr` below brings the file back.
    EXPECT_EQ(platform.mail().sent[0].body, "YmFk");

    platform.preferences().SetInt("VibroOn", 0);
    // Deleting the save removes the preferences as well.
    Serialization::DeleteSave();
    EXPECT_FALSE(Serialization::saveExists() || platform.preferences().HasKey("VibroOn"));
    EXPECT_THROW(Serialization::ApplySaveFromStr("!"), FormatError);
    Serialization::ApplySaveFromStr("YmFk");
    EXPECT_EQ(File(), "bad");
}

TEST_F(Save, SchemaToolsCompareAndDescribeSchemas) {
    const WorldMetaData current = WorldMetaData::CreateCurrent();
    WorldMetaData other = *WorldMetaData::DecodeFromString(current.EncodeToString());
    // The order of the components does not count when schemas are compared.
    std::ranges::reverse(other.components);
    EXPECT_EQ(other, current);
    other.enums[0].values = {"glad", "mad"};
    EXPECT_NE(other, current);

    std::vector<std::string> added, removed;
    // "glad" is in both lists and so in neither result, although its position changed.
    EnumMetaData::GetDiffs(current.enums[0], other.enums[0], added, removed);
    EXPECT_EQ(std::pair(added, removed), std::pair(std::vector{"mad"s}, std::vector{"sad"s}));
    EXPECT_THAT(current.ToString(), HasSubstr("\t1 enums\n\t\tSample.Pet+Mood (values:sad, glad)\n"));

    // Two names that both end in "X" take in the part before it to stay distinct, while the enum
    // needs only its own name, with the plus sign made an underscore.
    other.components = {{"A.X", {}}, {"B.X", {}}};
    const auto names = other.CreateShortNames();
    EXPECT_THAT((std::array{names.at("A.X"), names.at("B.X"), names.at("Sample.Pet+Mood")}),
                ElementsAre("AX", "BX", "Pet_Mood"));

    std::string problems;
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(&problems)) << problems;
    EXPECT_FALSE(WorldMetaDataUtils::TypeAllowed(TypeOf<std::string>(), &problems));
    EXPECT_THAT(problems, HasSubstr("is not serialized struct, enum or one of boolean, byte"));
}

} // namespace
} // namespace Sample
