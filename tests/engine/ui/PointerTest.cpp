/*
 * Sends scripted fingers, mouse and wheel to the gallery and checks which object receives them.
 * The fixture writes down the name of every button it subscribed to as it is clicked, and Listener
 * does the same for raw pointer events, so the tests compare order as well as outcome. Input takes
 * effect when frames run, which is why frames separate the steps that must be seen apart.
 */
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/ui/GalleryTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the events of its object.
class Listener : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // One entry per event, made of its kind and the pointer's id, such as "down 0".
    std::vector<std::string> heard;

    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

private:
    void Note(const std::string& what, const PointerEvent& event) {
        heard.push_back(what + " " + std::to_string(event.pointerId));
    }
};

class Pointers : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        // The scene has to be loaded first, as only buttons that exist by now are subscribed. The
        // name is copied, so a click can be noted without touching the button.
        for (const Ref<Button> button : Scenes::FindAll<Button>())
            button->onClick.Subscribe([this, name = button->name()] { clicks.push_back(name); });
    }

    // Empties the list as well, so the next check sees only later clicks.
    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

    std::vector<std::string> clicks;
};

TEST_F(Pointers, AClickIsAPressAndAReleaseOnOneUsableButton) {
    Time::setTimeScale(0);
    TapOn("Play");
    // The finger moves 60 units but stays on the button, so this is still a click.
    Swipe(At("Play"), At("Play") + Vector2(60, 0));
    // Press and release arrive before a single frame runs and must still make a click.
    platform.input().Mouse(At("Double"), true);
    platform.input().Mouse(At("Double"), false);
    Frames(2);
    EXPECT_THAT(TakeClicks(), ElementsAre("Play", "Play", "Double"));

    TapOn("Locked");
    Swipe(At("Play"), At("Double"));
    // The group on the parent makes Double unusable without touching the button itself.
    Scenes::FindObject("Row")->AddComponent<CanvasGroup>()->interactable = false;
    TapOn("Double");
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(Pointers, EachFingerPressesItsOwnButton) {
    platform.input().FingerDown(3, At("Play"));
    platform.input().FingerDown(7, At("Settings"));
    platform.input().FingerDown(9, {5, 400});
    Frames();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(3));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(9));
    platform.input().FingerUp(7);
    Frames();
    // Lifting finger 7 must leave the press of finger 3 alone. Clicks come in the order of
    // release, not of pressing.
    EXPECT_TRUE(EventSystem::IsPressed(Scenes::FindObject("Play")));
    platform.input().FingerUp(3);
    Frames();
    EXPECT_THAT(clicks, ElementsAre("Settings", "Play"));
}

TEST_F(Pointers, AnInterruptedPressIsNoClick) {
    const Ref<EventSystem> system = EventSystem::current();
    // Destroying Play comes last, since each round begins by pressing it.
    const std::function<void()> interruptions[] = {
        [&] {
            platform.input().GoToBackground();
            platform.input().ComeToForeground();
        },
        [&] { system->setEnabled(false); },
        [&] { DestroyImmediate(Scenes::FindObject("Play")); },
    };
    for (const auto& interrupt : interruptions) {
        platform.input().FingerDown(0, At("Play"));
        Frames();
        interrupt();
        Frames(3);
        // The system is working again before the finger lifts, so a press it still remembered
        // would turn into a click here.
        system->setEnabled(true);
        platform.input().FingerUp(0);
        Frames(2);
        EXPECT_THAT(TakeClicks(), IsEmpty());
    }
}

TEST_F(Pointers, AButtonMayDestroyItselfAndItsTapStillCountsAsOnTheUI) {
    Widget<Button>("Play")->onClick.Subscribe([] { DestroyImmediate(Scenes::FindObject("Play")); });
    TapOn("Play");
    EXPECT_FALSE(Scenes::FindObject("Play"));
    // The finger's object is gone, yet the tap must not count as one on the game behind the UI.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
}

TEST_F(Pointers, EventsRiseToTheNearestHandlerAndADragOutlastsItsRectangle) {
    const Ref<Listener> listener = Scenes::FindObject("Grid")->AddComponent<Listener>();
    // Coin leaves the events to Grid above it. A move of 4 units is too short to begin a drag.
    Swipe(At("Coin"), At("Coin") + Vector2(4, 0), 2);
    EXPECT_THAT(std::exchange(listener->heard, {}), ElementsAre("down 0", "up 0"));
    Swipe(At("Coin"), At("Title"), 2);
    // Title lies outside Grid, but the drag goes on reporting to the object where it began, and
    // the release comes before the drag's end.
    EXPECT_THAT(listener->heard, ElementsAre("down 0", "begin 0", "drag 0", "drag 0", "up 0", "end 0"));
}

TEST_F(Pointers, TheFrontmostCanvasTakesThePointer) {
    const Ref<GameObject> cover = Instantiate(Resources::Load<GameObject>("ui/Canvas"));
    const Ref<GameObject> dim = Instantiate(Resources::Load<GameObject>("ui/Dim"), cover->transform());
    const Ref<GameObject> play = Scenes::FindObject("Play");
    std::vector<Ref<GameObject>> hits;
    // Hits are listed from front to back. With equal sorting orders the canvas added later is in
    // front.
    Canvases::Raycast(At("Play"), hits);
    EXPECT_THAT(hits, ElementsAre(dim, play));
    TapOn(play);
    EXPECT_THAT(clicks, IsEmpty());

    cover->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(Canvases::FrontmostAt(At("Play")), play);
    Widget<Canvas>("Canvas")->setEnabled(false);
    EXPECT_EQ(Canvases::FrontmostAt(At("Play")), dim);
    dim->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(Canvases::FrontmostAt(At("Play")));
}

TEST_F(Pointers, AScrollViewTakesADragFromItsButtonsAndHidesWhatItClips) {
    const Ref<ScrollView> list = Widget<ScrollView>("Rows");
    // Row4 is still clipped by the view at this point, so the tap must not reach it.
    TapOn("Row4");
    Swipe(At("Row1"), At("Row1") + Vector2(0, 20));
    EXPECT_THAT(clicks, IsEmpty());
    // Taken right at the release, to tell the drag's own movement from the glide that follows.
    const float atRelease = list->offset();
    EXPECT_GT(atRelease, 10);
    Pass(2);
    EXPECT_GT(list->offset(), atRelease + 10) << "it glides on";

    Swipe(At("Rows"), At("Rows") + Vector2(0, 600));
    // A drag may pull the content past its end; it springs back once let go, which also brings
    // Row6 into view.
    EXPECT_GT(list->offset(), list->maxOffset());
    Pass(2);
    EXPECT_NEAR(list->offset(), list->maxOffset(), 0.01);
    TapOn("Row6");
    EXPECT_THAT(clicks, ElementsAre("Row6"));
}

TEST_F(Pointers, TheWheelAndTheThumbScroll) {
    const Ref<ScrollView> list = Widget<ScrollView>("Rows");
    platform.input().Mouse(At("Row1"));
    platform.input().TurnWheel({0, -100});
    Frames();
    // The turn is far longer than the list, so the offset stops at its limit.
    EXPECT_NEAR(list->offset(), list->maxOffset(), 0.01);
    Swipe(At("Thumb"), At("Thumb") + Vector2(0, 200));
    EXPECT_NEAR(list->offset(), 0, 0.01);
}

} // namespace
} // namespace Engine
