/*
 * Loads assets, templates and scenes from JSON and checks the resulting objects, or the text of
 * the error. Gadget and Paint are test types whose Describe functions tell the loader and
 * PlainJson which fields and methods exist. SetUp writes one Paint and the template Pair, which
 * the tests then load directly, nest in a scene or copy.
 */
#include "engine/scene/Binding.h"
#include "engine/scene/PlainJson.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

enum class Pace { Slow, Fast };
// These names are the spellings accepted in JSON, and case counts: "fast" is refused in the fault
// table below.
void Describe(TypeBuilder<Pace>& type) {
    type.Value("Slow", Pace::Slow).Value("Fast", Pace::Fast);
}

class Paint : public Asset {
public:
    Color color;

    static void Describe(TypeBuilder<Paint>& type) { type.Field("color", &Paint::color); }
};

class Gadget : public Component {
public:
    int count = 1;
    float speed = 6.666f;
    Pace pace = Pace::Slow;
    Ref<Paint> paint;
    std::vector<Ref<Gadget>> parts;
    std::vector<Binding> onUse;
    // Set by OnCreated, which tells a live component from one in a template. It is not described,
    // so it does not appear in the written JSON.
    bool created = false;

    void Add(int amount) { count += amount; }

    static void Describe(TypeBuilder<Gadget>& type) {
        type.Field("count", &Gadget::count)
            .Field("speed", &Gadget::speed)
            .Field("pace", &Gadget::pace)
            .Field("paint", &Gadget::paint)
            .Field("parts", &Gadget::parts)
            .Field("onUse", &Gadget::onUse)
            .Method("Add", &Gadget::Add);
    }

protected:
    void OnCreated() override { created = true; }
};

class Content : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override { module.Add<Gadget, Paint>(); }
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("settings/Red.json", R"({"color": "#ff0000"})");
        // Inner is a path from the object that holds the Gadget, while "/" leads to the root. The
        // argument is text and becomes the int that Add takes.
        WriteContent("templates/Pair.json", R"({
            "components": {"Gadget": {"count": 2, "paint": "Red", "parts": ["Inner", "@Pair"]}},
            "children": [{"name": "Inner", "components": {"Gadget": {
                "pace": "Fast", "onUse": [{"target": "/", "method": "Add", "argument": "5"}]}}}]})");
    }
};

TEST_F(Content, TemplatesAreNotLiveAndCopiesPointIntoThemselves) {
    const Ref<Gadget> original = Resources::Load<Gadget>("Pair");
    EXPECT_FALSE(original->created);
    // The search includes inactive objects and still must not find the template.
    EXPECT_FALSE(Scenes::Find<Gadget>(true));

    const Ref<Gadget> copy = Instantiate(original);
    EXPECT_TRUE(copy->created);
    EXPECT_EQ(copy->parts[0]->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->paint, Resources::Load<Paint>("Red"));
    EXPECT_EQ(copy->paint->color, Color::red);

    // The binding in the copied child has to lead to the copied root: 2 + 5 = 7. Had it kept
    // pointing into the template, the original's count would have changed instead.
    copy->parts[0]->onUse[0].Invoke();
    EXPECT_EQ(copy->count, 7);
    EXPECT_EQ(original->count, 2);
}

TEST_F(Content, NestedTemplateTakesOverrides) {
    // Values come in layers: count 2 and pace Fast stay from the template, while speed 2 and
    // Inner's count 9 come from the scene. "../Extra" names a child that the scene adds beside
    // Inner, so references can be resolved only after both sets of children exist.
    LoadObjects(R"({"name": "Mine", "template": "Pair", "position": [1, 2, 3],
        "components": {"Gadget": {"speed": 2}},
        "overrides": {"Inner": {"components": {"Gadget": {"count": 9, "parts": ["../Extra"]}}}},
        "children": [{"name": "Extra", "components": {"Gadget": {}}}]})");
    const Ref<Gadget> outer = Scenes::Find<Gadget>(), inner = outer->parts[0];
    EXPECT_EQ(std::tuple(outer->count, outer->speed, inner->count, inner->pace),
              std::tuple(2, 2.f, 9, Pace::Fast));
    EXPECT_EQ(inner->parts.at(0)->name(), "Extra");
    EXPECT_EQ(inner->transform()->position(), Vector3(1, 2, 3));
    // Overrides must go to the instance; the template's Inner still has the default count of 1.
    EXPECT_EQ(Resources::Load<Gadget>("Pair")->parts[0]->count, 1);
}

TEST_F(Content, FaultsNameTheFileAndThePlace) {
    WriteContent("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    // Each row pairs the keys added to object A with a part of the expected message. Places read
    // as object path, colon, class, dot, field, with an index for lists. 3000000000 is refused
    // because an int ends at 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {R"("colour": 1)", R"(/A: unknown key "colour")"},
        {R"("position": [1, 2])", "/A position: expected 3 numbers"},
        {R"("children": 4)", "/A children: expected an array"},
        {R"("components": {"Gizmo": {}})", R"(/A: unknown class "Gizmo")"},
        {R"("components": {"Paint": {}})", "/A: Paint is not a component"},
        {R"("components": {"Gadget": {"size": 1}})", R"(/A:Gadget: Gadget has no field "size")"},
        {R"("components": {"Gadget": {"count": 1.5}})", "/A:Gadget.count: expected a whole number"},
        {R"("components": {"Gadget": {"count": 3000000000}})", "/A:Gadget.count: expected a smaller"},
        {R"("components": {"Gadget": {"pace": "fast"}})", "/A:Gadget.pace: expected one of Slow, Fast"},
        {R"("components": {"Gadget": {"parts": [".", "B"]}})",
         R"(/A:Gadget.parts[1]: there is no object "B")"},
        {R"("components": {"Gadget": {"paint": "../settings/Red"}})", "/A:Gadget.paint: there is no Paint"},
        {R"("components": {"Gadget": {"onUse": [{"target": ".", "method": "Go"}]}})",
         R"(onUse[0]: "A" has no method "Go")"},
        {R"("template": "Pair", "overrides": {"Outer": {}})", R"(/A: there is no "Outer")"},
        {R"("template": "Loop")", R"("Loop" contains itself)"},
        {R"("active" true)", "line 1, column"},
    };
    const Ref<GameObject> survivor = GameObject::Create("Survivor");
    for (const auto& [keys, fault] : cases) {
        const auto load = [&, keys = keys] { LoadObjects(std::string(R"({"name": "A", )") + keys + "}"); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::StartsWith("scenes/Test.json: "), HasSubstr(fault))));
    }
    // The failed loads must leave an object that was already there alive.
    EXPECT_TRUE(survivor);
}

TEST_F(Content, PlainJsonRoundTripsAndABadTextChangesNothing) {
    const Ref<Gadget> gadget = Spawn<Gadget>();
    gadget->paint = Resources::Load<Paint>("Red");
    const std::string text = PlainJson::Write(Value::Of(gadget));
    EXPECT_EQ(text, R"({"count":1,"speed":6.666,"pace":"Slow","paint":"Red","parts":[],"onUse":[]})");

    // In the first text count is valid and comes before the bad speed, so the whole text has to be
    // checked before anything is assigned. The second is nested 100,000 deep and must end in an
    // error, not in a stack overflow.
    for (const std::string& bad : {std::string(R"({"count": 5, "speed": "x"})"), std::string(100'000, '[')})
        EXPECT_THROW(PlainJson::Overwrite(Value::Of(gadget), bad), FormatError);
    EXPECT_EQ(PlainJson::Write(Value::Of(gadget)), text);

    // Unlike in scene files, an unknown key is ignored here. Fields that are not mentioned keep
    // their values, and infinity is written as a string because JSON has no number for it.
    PlainJson::Overwrite(Value::Of(gadget), R"({"count": 5, "speed": "inf", "unknown": 1})");
    EXPECT_THAT(PlainJson::Write(Value::Of(gadget)),
                HasSubstr(R"("count":5,"speed":"inf","pace":"Slow","paint":"Red")"));
}

} // namespace
} // namespace Engine
