/*
 * Checks the entity functions through a world that each test fills from empty: order and lookup,
 * changes during a walk, the messages of single lookups, text buffers and ids. `Entities` is the
 * plain engine fixture and registers no sample types, as nothing here is saved. Expected failures
 * are exceptions caught in the test, so they leave no logged fault for `TearDown`.
 */
#include "tests/support/EngineTest.h"
#include "tests/toolkit/ECSGame/DataMigration/SampleWorld.h"
#include "toolkit/ECSGame/ids/IdsController.h"

namespace Sample {
namespace {

using namespace ECSUtils;
using testing::ElementsAre;
using Entities = EngineTest;

TEST_F(Entities, ComeInCreationOrderAndStaleHandlesFail) {
    const Entity first = CreateEntity(Pet{.age = 1}), second = CreateEntity(),
                 third = CreateEntity(Pet{.age = 3});
    RemoveEntity(first);
    const Entity fourth = CreateEntity(Pet{.age = 4}, Bag{});
    // `second` gets its `Pet` after `third` was made but is still listed before it: the entity's
    // creation counts, not the component's. Adding again replaces the value, so its age is 2, the
    // first even one.
    Add(second, Pet{.age = 0});
    Add(second, Pet{.age = 2});
    EXPECT_THAT(GetAllEntitiesWith<Pet>(), ElementsAre(second, third, fourth));
    EXPECT_THAT((GetAllEntitiesWith<Pet, Bag>()), ElementsAre(fourth));
    EXPECT_EQ(GetEntityWith<Pet>([](Pet pet) { return pet.age % 2 == 0; }), second);

    EXPECT_FALSE(Exists(first));
    EXPECT_THROW(Get<Pet>(first), ArgumentError);
    // `Set` only replaces a component the entity already has.
    EXPECT_THROW(Set(second, Bag{}), ArgumentError);
    EXPECT_THROW(Add(Entity::Null, Bag{}), ArgumentError);
}

TEST_F(Entities, WalkMayChangeTheWorld) {
    CreateEntity(Pet{.age = 1});
    CreateEntity(Pet{.age = 2});
    // The walk must not reach the clones it makes, or it would never end. Each original leaves one
    // clone, with its age multiplied once: 10 and 20.
    ForEachEntityWith<Pet>([](Entity e) {
        Modify<Pet>(Clone(e), [](Pet& pet) { pet.age *= 10; });
        RemoveEntity(e);
    });
    const auto byAge = GetAllEntitiesWith<Pet, int>([](Entity e) { return Get<Pet>(e).age; });
    EXPECT_THAT(byAge, ElementsAre(testing::Key(10), testing::Key(20)));
}

TEST_F(Entities, SingleLookupSaysHowManyItFound) {
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<Error>(testing::StrEq(text));
    };
    // With `true`, finding none gives a default value; finding two still throws, as the last check
    // shows.
    EXPECT_EQ(GetSingleComponentData<Pet>(true), Pet());
    EXPECT_THAT([] { GetSingleEntity<Pet>(); },
                failsWith("GetSingleEntity<Pet>() failed, its 0 entities actually"));
    Clone(CreateEntity(Pet{}));
    EXPECT_THAT([] { GetSingleEntity<Pet>(true); },
                failsWith("GetSingleEntity<Pet>() failed, its 2 entities actually"));
}

TEST_F(Entities, TextIsABufferOfUtf16UnitsThatACloneDoesNotShare) {
    const Entity e = CreateEntity();
    SetString(e, "a\U0001F600");
    const Entity twin = Clone(e);
    ModifyItem(GetBuffer<StringChar>(e), 0, [](StringChar& unit) { ++unit.charInt; });
    // One unit for the letter and two for the emoji, which lies outside the 16-bit range, so index
    // 3 is already past the end.
    EXPECT_EQ(GetBuffer<StringChar>(e).length(), 3);
    EXPECT_EQ(GetString(e) + GetString(twin), "b\U0001F600a\U0001F600");
    EXPECT_THROW(GetBuffer<StringChar>(e)[3], OutOfRangeError);
}

TEST_F(Entities, IdsCountFromOneAndFindTheLastBearer) {
    const Id id = IdsController::CreateId();
    EXPECT_EQ(std::pair(id.id, IdsController::CreateId().id), std::pair(1L, 2L));
    const Entity first = CreateEntity(id), second = CreateEntity(id);
    EXPECT_EQ(IdsController::GetEntity(1), second);
    // This removes `second`, the last bearer of id 1, and uncovers `first`. Id 2 was handed out
    // but given to no entity, so removing it must do nothing.
    IdsController::RemoveEntity(1);
    IdsController::RemoveEntity(2);
    EXPECT_EQ(IdsController::GetEntity(1), first);
    EXPECT_EQ(IdsUtils::GetId(CreateEntity()), -1);
}

} // namespace
} // namespace Sample
