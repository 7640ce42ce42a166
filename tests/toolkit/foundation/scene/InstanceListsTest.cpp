/*
 * Checks the helpers that keep a row of views in step with a list or a keyed map of data. The list
 * version reuses views by position and hides the surplus, while the map version ties each view to
 * its id and destroys it when the id leaves. Show writes the data into the name of the object, so
 * the children's names reveal which view got which item.
 */
#include "toolkit/foundation/scene/InstanceLists.h"

#include "tests/toolkit/foundation/FoundationTest.h"
#include "toolkit/foundation/sequences/Converting.h"

namespace OrvantaTools {
namespace {

using testing::ElementsAre, testing::IsEmpty;
using Texts = std::vector<std::string>;

struct Row : Component {};

class InstanceLists : public FoundationTest {
protected:
    static void Show(const std::string& text, Ref<Row> row) { row->gameObject()->setName(text); }

    /// The names of the children, with those of inactive ones in brackets.
    static Texts Children(Ref<Transform> parent) {
        return Utils::ConvertAll(parent->children(), [](Ref<Transform> child) {
            return child->gameObject()->activeSelf() ? child->name() : "(" + child->name() + ")";
        });
    }

    std::vector<Ref<Row>> rows;
};

TEST_F(InstanceLists, ATemplateAmongTheViewsIsTheFirstAndSurplusViewsAreHidden) {
    const Ref<Transform> list = GameObject::Create("List")->transform();
    const auto first = Spawn<Row>("Template", list);
    // The template is itself a child of the list, so it becomes "a" and only two copies are made.
    Utils::UpdateInstancesList(rows, Texts{"a", "b", "c"}, first, Show);
    EXPECT_THAT(Children(list), ElementsAre("a", "b", "c"));
    Utils::UpdateInstancesList(rows, Texts{"x"}, first, Show);
    // Hidden views keep their old names, because Show is not called for them.
    EXPECT_THAT(Children(list), ElementsAre("x", "(b)", "(c)"));
    // A negative count hides all views, the template included.
    Utils::UpdateInstancesList(rows, -1, first);
    EXPECT_THAT(Children(list), ElementsAre("(x)", "(b)", "(c)"));
}

TEST_F(InstanceLists, ExistingViewsAreAdoptedBeforeCopiesAreMade) {
    const Ref<Transform> list = GameObject::Create("List")->transform();
    Spawn<Row>("old", list)->gameObject()->SetActive(false);
    const auto outside = Spawn<Row>("Template");
    // The inactive child is taken over and switched on as "a"; only "b" is copied from the
    // template, which lies outside the list and stays as it was.
    Utils::UpdateInstancesList(rows, Texts{"a", "b"}, outside, list, Show, true);
    EXPECT_THAT(Children(list), ElementsAre("a", "b"));
    EXPECT_EQ(outside->name(), "Template");
}

TEST_F(InstanceLists, EachIdKeepsItsViewUntilItLeaves) {
    const Ref<Transform> list = GameObject::Create("List")->transform();
    const auto source = Spawn<Row>();
    std::map<std::int64_t, Ref<Row>> views;
    const auto update = [&](const std::map<std::int64_t, std::string>& data) {
        Utils::UpdateInstancesDictionary(
            views, data, [&](const std::string&) { return source; }, list, Show);
    };
    update({{1, "a"}, {2, "b"}, {3, "c"}});
    // Destroys a view behind the helper's back; its id is still in the map and must get a fresh
    // copy.
    DestroyImmediate(views[3]->gameObject());
    update({{0, "new"}, {2, "kept"}, {3, "again"}});
    EXPECT_THAT(views, ElementsAre(testing::Key(0), testing::Key(2), testing::Key(3)));
    // Id 1 has left, but its object remains a child until the frame ends. Id 2 keeps its view and
    // place, and the copies for 0 and 3 are appended in key order.
    EXPECT_THAT(Children(list), ElementsAre("a", "kept", "new", "again"));
    Frames();
    EXPECT_THAT(Children(list), ElementsAre("kept", "new", "again"));

    const std::map<std::int64_t, std::string> nothing;
    Utils::UpdateInstancesDictionary(
        views, nothing, [&](const std::string&) { return source; }, nullptr, Show);
    Frames();
    EXPECT_THAT(views, IsEmpty());
    EXPECT_EQ(list->childCount(), 3);
}

} // namespace

} // namespace OrvantaTools
