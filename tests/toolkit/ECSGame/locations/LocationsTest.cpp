/*
 * Plays a game of two locations, from the offer to sail on to the arrival, a restart and hiding.
 * The fixture loads a scene from JSON, adds two templates to Sea and starts the first location.
 * Route decides whether moving on is allowed and records the callbacks, while Prices travels on
 * each location's copy and so shows which location is live. Tests flip Route::open, tap the
 * buttons and compare the view, the fare and the recorded calls.
 */
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/ECSGame/locations/ChangeLocationIco.h"
#include "toolkit/ECSGame/locations/LocationSettings.h"
#include "toolkit/ECSGame/locations/LocationsViewOf.h"
#include "toolkit/foundation/FoundationTypes.h"
#include "toolkit/ui/UITypes.h"

namespace Voyage {
namespace {

using namespace OrvantaTools;
using namespace OrvantaTools::ECSGame;
using namespace OrvantaTools::ECSGame::Locations;

class Route : public LocationsController, public ILocationSet, public ILocationChanged {
public:
    bool open = false;
    // Both callbacks append to one string, so a test checks their order as well as their
    // arguments.
    std::string heard;

    int locationsCount() const override { return 2; }
    bool canChangePrivate() const override { return open; }
    // 1 for the first location and 1 + 4 = 5 for the second, which the button shows as "x5".
    double GetMultiplier(int locationInd) const override { return 1 + 4 * locationInd; }
    void OnLocationSet(int index) override { heard += "set" + std::to_string(index); }
    void OnLocationChanged(int index) override { heard += "changed" + std::to_string(index); }
};

class Prices : public LocationSettings<Prices> {
public:
    int fare = 0;

    static void Describe(TypeBuilder<Prices>& type) {
        type.Base<LocationSettings<Prices>>().Field("fare", &Prices::fare);
    }
};

class SailWindow : public ChangeLocationsWindow {};
class SailIco : public ChangeLocationIcoOf<SailWindow> {};
class Sea : public LocationsViewOf<LocationView, SailWindow> {};
class VoyageRoot : public GameRootOf<VoyageRoot> {};

/// Two locations that are copied from templates and do not loop.
class LocationsGame : public EngineTest {
protected:
    void AddTypes(CodeModule& module) override {
        module.Add<Route, Prices, SailWindow, SailIco, Sea, VoyageRoot>();
        AddFoundationTypes(module);
        AddUITypes(module);
        AddECSGameTypes(module);
    }

    void SetUp() override {
        Boot();
        LoadObjects(R"(
            {"name": "Camera", "components": {"Camera": {}, "EventSystem": {}}},
            {"name": "Sea", "components": {"Sea": {}}},
            {"name": "Root", "components": {"VoyageRoot": {}}},
            {"template": "ui/Canvas", "children": [
                {"name": "Sail", "template": "ui/Button", "rect": {"position": [0, 300]},
                 "components": {"SailIco": {"changeLocationButton": ".", "nextMultiplier": "Label"}}},
                {"name": "Windows", "components": {"Windows": {}}, "children": [
                    {"name": "Offer", "template": "ui/Button", "active": false,
                     "components": {"SailWindow": {"okButton": "."}}}]}]})");
        for (const auto& [name, fare] : {std::pair("Harbour", 3), std::pair("Island", 8)}) {
            // The templates are made after LoadObjects because Sea, which takes them in order,
            // exists only from then on. Harbour becomes location 0 and Island location 1.
            const Ref<GameObject> source = Resources::CreateTemplate(name);
            source->AddComponent<Prices>()->fare = fare;
            Sea::instance()->locations.push_back(source->AddComponent<LocationView>());
        }
        // Brings up the first location now that its template is listed. The callbacks this causes
        // are then wiped, so each test reads only its own.
        route()->RestartLocation();
        route()->heard.clear();
        Frames(2);
    }

    static Ref<Route> route() { return Controller::Get<Route>(); }
    static bool Offered() { return UI::Window::Get<SailWindow>()->shown(); }
};

TEST_F(LocationsGame, MovingOnIsOfferedOnceAndBringsTheNextLocationWithItsSettings) {
    const Ref<Text> nextMultiplier = Scenes::Find<SailIco>()->nextMultiplier;
    TapOn("Sail");
    // While open is false, neither the button nor a direct call gets anywhere.
    EXPECT_FALSE(Offered() || route()->ChangeLocation());
    EXPECT_EQ(std::pair(Prices::instance()->fare, nextMultiplier->text()), std::pair(3, std::string("x5")));

    route()->open = true;
    Frames();
    ASSERT_TRUE(Offered());
    // Closing declines the offer. Route stays open during the next frames, yet the window must not
    // come back by itself.
    UI::Window::Get<SailWindow>()->OnClosePressed();
    Frames(2);
    EXPECT_FALSE(Offered());

    const Ref<LocationView> harbour = Sea::instance()->shownLocationView;
    // After a refusal the button still brings the offer up; accepting it is what changes the
    // location.
    TapOn("Sail");
    Frames();
    TapOn("Offer");
    Frames();
    // A Ref turns false when its object is destroyed, so this shows that the old copy is gone and
    // the window closed.
    EXPECT_FALSE(harbour || Offered());
    EXPECT_EQ(Sea::instance()->shownLocationView->GetBalance<Prices>()->fare, 8);
    // No location follows Island, so the label is empty instead of showing a multiplier.
    EXPECT_EQ(std::pair(Prices::instance()->fare, nextMultiplier->text()), std::pair(8, std::string()));
    EXPECT_FALSE(route()->ChangeLocation()) << "this is the last one";
    EXPECT_EQ(route()->heard, "set1changed1");
}

TEST_F(LocationsGame, RestartMakesAFreshCopyAndHidingLeavesNone) {
    const Ref<LocationView> first = Sea::instance()->shownLocationView;
    ASSERT_TRUE(first);
    route()->RestartLocation();
    Frames();
    EXPECT_TRUE(!first && Sea::instance()->shownLocationView);

    route()->HideLocations();
    Frames();
    EXPECT_EQ(Sea::instance()->transform()->childCount(), 0);
    // Prices sits on the location's copy and goes away with it.
    EXPECT_FALSE(Prices::instance());
    // A restart reports only that location 0 was set, since the index is the same. Hiding reports
    // both, with -1 for no location.
    EXPECT_EQ(route()->heard, "set0set-1changed-1");
}

} // namespace
} // namespace Voyage
