/*
 * Checks that a kept entity reference is resolved by its id, so it finds a new entity carrying the
 * same id after the first is gone.
 */
#include "toolkit/ECSGame/ids/SerializableEntity.h"

#include "tests/support/EngineTest.h"
#include "toolkit/ECSGame/ECSUtils.h"

namespace OrvantaTools::ECSGame {
namespace {

using SerializableEntities = EngineTest;

TEST_F(SerializableEntities, FindWhoeverCarriesTheirIdNow) {
    const Entity first = ECSUtils::CreateEntity(Id{7});
    SerializableEntity kept = first;
    ECSUtils::RemoveEntity(first);
    kept.TryLoadEntity();
    EXPECT_EQ(kept.ToEntity(), Entity::Null);

    const Entity second = ECSUtils::CreateEntity(Id{7});
    kept.TryLoadEntity();
    EXPECT_EQ(kept.ToEntity(), second);
    // The id passed in wins over the 7 that the entity carries.
    EXPECT_EQ(SerializableEntity(second, 3).id, 3);
}

} // namespace

} // namespace OrvantaTools::ECSGame
