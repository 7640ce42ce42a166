/*
 * Tests scene helpers on a small hierarchy built anew for each test: walking and searching it,
 * destroying and moving objects, and some small components. Time advances only through Frames and
 * Pass, so a test can look at the scene before and after a delayed effect. The tests depend on
 * which objects are inactive: A hides its child A1, and Off is an inactive root.
 */
#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/authoring/AssetsIterator.h"
#include "toolkit/foundation/components/Markers.h"
#include "toolkit/foundation/components/TouchMovedRecently.h"
#include "toolkit/foundation/scene/Placement.h"
#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/scene/SceneSearch.h"
#include "toolkit/foundation/sequences/Printing.h"

namespace OrvantaTools {
namespace {

using testing::ElementsAre, testing::EndsWith;

class SceneHelpers : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        LoadObjects(R"({"name": "Root", "position": [10, 0, 0], "children": [
                           {"name": "A", "active": false, "children": [{"name": "A1", "components": {"LogOnEnable": {}}}]},
                           {"name": "B", "components": {"LogOnEnable": {}}}]},
                       {"name": "Off", "active": false}, {"name": "New Game Object"})");
        root = Scenes::FindObject("Root")->transform();
    }

    static std::string Names(const auto& objects) {
        return Utils::PrintCollection(objects, " ", "", -1, [](auto object) { return object->name(); });
    }

    Ref<Transform> root;
};

TEST_F(SceneHelpers, WalkDepthFirstAlsoWhileTheTreeChanges) {
    std::vector<Ref<GameObject>> visited;
    EXPECT_TRUE(AssetsIterator::IterateOpenedScene([&](Ref<GameObject> object) {
        visited.push_back(object);
        if (object->name() == "B")
            GameObject::Create("C", root);
    }));
    EXPECT_EQ(Names(visited), "Root A A1 B C Off New Game Object");
    EXPECT_EQ(Utils::FullName(root->Find("A/A1")), "Root.A.A1");
    // GetChild looks only at direct children, while Find above follows a path.
    EXPECT_FALSE(Utils::GetChild(root, "A1"));

    Utils::SetLayerRecursively(root->gameObject(), 4);
    EXPECT_EQ(Utils::GetChild(root, "A")->GetChild(0)->gameObject()->layer, 4);
    // The walk has to survive the destruction of the object it has just handed out. It includes
    // the starting object, so the root is gone too.
    Utils::IterateChildren(root->gameObject(), [](Ref<GameObject> object) { DestroyImmediate(object); });
    EXPECT_FALSE(root);
}

TEST_F(SceneHelpers, SearchesDifferOnInactiveAndHiddenObjects) {
    // A1 is skipped because its parent A is inactive.
    EXPECT_EQ(Names(Utils::GetInterfacesInChildren<LogOnEnable>(root->gameObject())), "B");
    EXPECT_EQ(Names(Utils::FindSceneObjectsWithInactive<LogOnEnable>()), "A1 B");
    root->Find("B")->gameObject()->hideFlags = HideFlags::NotEditable;
    std::vector<Ref<LogOnEnable>> found;
    Utils::IterateSceneObjectsWithInactive<LogOnEnable>([&](auto each) { found.push_back(each); });
    Utils::IterateInterfacesInScene<LogOnEnable>([&](auto each) { found.push_back(each); });
    // Both searches add to one list, so between them A1 and B each turn up just once.
    EXPECT_EQ(Names(found), "A1 B");
    // Off is left out as inactive, and so is "New Game Object", although it is active.
    EXPECT_EQ(Names(Utils::GetAllEnabledRootTransformsOnScene()), "Root");
}

TEST_F(SceneHelpers, DestructionWaitsForTheEndOfTheFrameOnlyWhilePlaying) {
    Utils::DestroyChildrenImmediate(root->Find("A"));
    EXPECT_FALSE(root->Find("A/A1"));
    Utils::DestroyChildren(root);
    // While playing, both children are still attached until the frame ends.
    EXPECT_EQ(root->childCount(), 2);
    Frames();
    EXPECT_EQ(root->childCount(), 0);

    platform.device().app.isPlaying = false;
    EXPECT_FALSE(Utils::DestroyIfPlaying(Utils::GetOrAddComponent<CallOnEnable>(root->gameObject())));
    // Outside play mode no end of frame is awaited: the reference is empty right after the call.
    Utils::DestroyAlways(root);
    EXPECT_FALSE(root);
    // Both helpers accept a destroyed object; the second must not run its callback.
    Utils::SetActiveSafe(root, true);
    Utils::Safe(root, [] { FAIL(); });
}

TEST_F(SceneHelpers, MovesEndOnTheirTargetOrFailWithTheirObject) {
    const Ref<Transform> child = root->Find("B");
    EXPECT_TRUE(Utils::MovingTo(child, {1, 2, 3}, 0).done());
    // The target is in world space and the parent stands at x = 10, so the local x is 1 - 10 = -9.
    // With a duration of 0 the move is done on return.
    EXPECT_EQ(child->localPosition(), Vector3(-9, 2, 3));

    Frames();
    // The last argument makes the target local. After half of the one second, x is -9 + 10 / 2 =
    // -4.
    Utils::MovingTo(child, {1, 0, 0}, 1, false, true);
    const Task<> scaling = Utils::ScalingTo(child, 3, 2);
    Pass(0.5);
    EXPECT_NEAR(child->localPosition().x, -4, 0.01);
    // A quarter of the two seconds has passed: 1 + (3 - 1) / 4 = 1.5.
    EXPECT_NEAR(child->localScale().y, 1.5, 0.01);
    Pass(0.6);
    EXPECT_EQ(child->localPosition(), Vector3(1, 0, 0));
    DestroyImmediate(child->gameObject());
    Frames();
    // The scaling had time left when its object was destroyed, so the task ends with an error,
    // which result() throws.
    EXPECT_THROW(scaling.result(), NullReferenceError);
}

TEST_F(SceneHelpers, SmallComponentsActAtTheirCreation) {
    // The defines must be in place before the objects load, because the components act on them as
    // they are created.
    WriteSettings("DefinesSettings", R"({"defines": ["ON"]})");
    LoadObjects(R"({"name": "Shown", "active": false}, {"name": "Hidden"},
                   {"name": "Note", "components": {"DestroyOnAwake": {}, "EnabledWhenDefine": {}}},
                   {"name": "1", "components": {"EnabledWhenDefine": {"define": "ON", "parent": "/Shown"}}},
                   {"name": "2", "components": {"EnabledWhenDefine": {"define": "OFF", "parent": "/Hidden"}}})");
    Frames();
    // The component switches the object named as parent, not its own: "Shown" turns on, "Hidden"
    // turns off, and "1" and "2" stay active. "Note" has destroyed itself.
    EXPECT_EQ(Names(Utils::GetAllEnabledRootTransformsOnScene()), "Shown 1 2");
}

TEST_F(SceneHelpers, ADragCountsForAMomentAfterItsRelease) {
    const auto detector = Spawn<TouchMovedRecently>();
    Pass(0.3);
    // 16 pixels are still a tap and 17 are a drag. The answer holds while the finger is down and
    // 0.15 s after its release, and has lapsed at 0.3 s.
    for (const auto& [pixels, isDrag] : {std::pair(16.f, false), {17.f, true}}) {
        platform.input().FingerDown(0, {100, 100});
        Frames();
        platform.input().FingerMove(0, {100, 100 + pixels});
        Pass(0.5);
        EXPECT_EQ(detector->movedRecently(), isDrag);
        platform.input().FingerUp(0);
        Pass(0.15);
        EXPECT_EQ(detector->movedRecently(), isDrag);
        Pass(0.15);
        EXPECT_FALSE(detector->movedRecently());
    }
}

TEST_F(SceneHelpers, GetFilesSearchesSubfolders) {
    for (const char* path : {"files/a.txt", "files/deep/b.txt", "files/txt"})
        WriteContent(path, "");
    // The file named just "txt" has no extension and is not found.
    EXPECT_THAT(Utils::GetFiles(contentFolder.path() / "files", "txt"),
                ElementsAre(EndsWith("a.txt"), EndsWith("deep/b.txt")));
    EXPECT_THROW(Utils::GetFiles(contentFolder.path() / "missing", "txt"), IOError);
}

} // namespace

} // namespace OrvantaTools
