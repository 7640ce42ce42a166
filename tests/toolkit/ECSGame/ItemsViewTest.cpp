/*
 * Checks which view object an entity gets from an EntitiesView as entities come and go. The
 * fixture builds a Pet template whose PetPart records its passes and hands it to a spawned Kennel;
 * the tests then step frames and compare views by identity.
 */
#include "tests/support/EngineTest.h"
#include "tests/toolkit/ECSGame/DataMigration/SampleWorld.h"
#include "toolkit/ECSGame/views/EntitiesView.h"

namespace Sample {
namespace {

class PetPart : public Component, public IEntityView, public IEntityLateFrameView {
public:
    std::string calls;

    void UpdateView(Entity) override { calls += 'u'; }
    void LateFrameView(Entity) override { calls += 'l'; }
};

class Kennel : public EntitiesView<Pet, EntityView, Kennel> {
public:
    float lingering = -1;

protected:
    // Read from the field, so a test sets the delay before it removes the entity.
    float GetDestroyingDuration(Ref<EntityView>) const override { return lingering; }
};

class ItemViews : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const Ref<GameObject> source = Resources::CreateTemplate("Pet");
        source->AddComponent<PetPart>();
        kennel = Spawn<Kennel>();
        kennel->templates = {source->AddComponent<EntityView>()};
    }

    Ref<Kennel> kennel;
};

TEST_F(ItemViews, ViewLingersThenWaitsInThePoolForTheNextEntity) {
    kennel->lingering = 2;
    const Entity first = ECSUtils::CreateEntity(Pet{});
    Frames();
    const Ref<EntityView> view = kennel->GetView(first);
    ECSUtils::RemoveEntity(first);
    // 1.9 seconds fall short of the delay of 2, so the view has not moved; 0.2 more make 2.1 and
    // it is parked far off at 30000.
    Pass(1.9);
    EXPECT_EQ(view->transform()->position().x, 0);
    Pass(0.2);
    EXPECT_EQ(view->transform()->position().x, 30000);

    const Entity second = ECSUtils::CreateEntity(Pet{});
    Frames();
    EXPECT_EQ(kennel->GetView(second), view);
    EXPECT_EQ(view->e(), second);
}

TEST_F(ItemViews, ViewDestroyedElsewhereIsReplacedAndGetsBothPasses) {
    kennel->hasLateFrame = true;
    const Entity e = ECSUtils::CreateEntity(Pet{});
    Frames();
    DestroyImmediate(kennel->GetView(e)->gameObject());
    Frames();
    // The replacement's string began empty, so these letters are its own passes.
    EXPECT_EQ(kennel->GetView(e)->GetComponent<PetPart>()->calls, "ulul");
}

} // namespace
} // namespace Sample
