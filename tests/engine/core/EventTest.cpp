/*
 * Checks that an event withstands handlers that unsubscribe others, add new ones, destroy an owner
 * or the event itself, or throw while it is being raised.
 */
#include "engine/core/Event.h"

#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Events = EngineTest;

TEST_F(Events, TolerateChangesWhileTheyAreRaised) {
    Event<char> event;
    std::string calls;
    Subscription first, second;
    first = event.Subscribe([&](char) {
        calls += 'a';
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe([&](char mark) { calls += mark; });
    });
    second = event.Subscribe([&](char) { calls += 'b'; });
    event.Subscribe([&](char) { calls += 'c'; });
    event.Raise('1');
    event.Raise('2');
    // The first raise gives "ac": the second handler is removed before its turn, and the one just
    // added has to wait. The second raise gives "c" and then the added handler's mark, "2".
    EXPECT_EQ(calls, "acc2");
}

TEST_F(Events, HandlersEndWithTheirOwnerAndSurviveEachOthersFaults) {
    auto event = std::make_unique<Event<>>();
    const Ref<GameObject> owner = GameObject::Create("Owner");
    int calls = 0;
    event->Subscribe([&] {
        DestroyImmediate(owner);
        event.reset();
        throw FormatError("broken");
    });
    event->Subscribe(owner, [&] { calls += 10; });
    event->Subscribe([&] { ++calls; });
    event->Raise();
    // The owner's handler is skipped because its owner is gone, while the last one still runs,
    // although the event was destroyed and an earlier handler threw.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("FormatError: broken")));
}

} // namespace
} // namespace Engine
