/*
 * Draws small worlds with drawing turned on and checks the pixels, the draw list and the
 * statistics that come out. Cube and Band write JSON, LoadWorld makes a scene of it and runs a
 * frame, and ColorAt reads one pixel back at a world position. A test that then changes an object
 * runs Frames before it looks again. The colour #00ff00 is the camera's background, so it stands
 * for a place where nothing shows.
 */
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/raster/Png.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/renderers/WorldText.h"
#include "tests/engine/render/WorldTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using testing::HasSubstr;

// The doubled braces are fmt escapes and come out as single JSON braces. The strings go in
// unescaped, so a quote in a name would break the JSON.
std::string Cube(std::string_view name, Vector3 at, std::string_view color,
                 std::string_view material = "Voxel") {
    return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": {{"MeshRenderer":
        {{"mesh": "Cube", "sharedMaterial": "{}", "properties": {{"_Color": "{}"}}}}}}}})",
                       name, at.x, at.y, at.z, material, color);
}

/// A band one unit high, across the whole screen.
std::string Band(float z, std::string_view color) {
    return fmt::format(R"({{"position": [0, 0, {0}], "components": {{"LineRenderer": {{"startWidth": 1,
        "endWidth": 1, "startColor": "{1}", "endColor": "{1}", "positions": [[-2, 0, 0], [2, 0, 0]]}}}}}})",
                       z, color);
}

class Drawing : public WorldTest {
protected:
    Drawing() { platform.display().setDrawing(true); }

    // OnScreen gives the pixel, with y counted upwards: (1, 0) becomes (300, 200). Coordinates
    // have to stay from -2 to just under 2, because 2 would already be pixel 400 of 400.
    static std::string ColorAt(Vector2 world) {
        const Vector2Int pixel = OnScreen(world);
        const Texel texel = Rendering::ReadPicture().at(pixel.x, pixel.y);
        return fmt::format("#{:02x}{:02x}{:02x}", texel.r, texel.g, texel.b);
    }
    /// The picture after one property of the object "Cube" was set.
    std::vector<Texel> PictureWith(std::string_view property, float value) {
        const Ref<Renderer> cube = Named<Renderer>("Cube");
        // Starting from the present block keeps _Color and whatever an earlier call set, so the
        // caller has to put a property back itself.
        MaterialPropertyBlock block = cube->propertyBlock();
        block.SetFloat(property, value);
        cube->SetPropertyBlock(block);
        Frames();
        return Rendering::ReadPicture().texels;
    }
};

// Allows less than 0.01 of difference in each of red, green and blue, about two steps of 255;
// alpha is not compared. Both strings must parse as colours, because both results are
// dereferenced.
MATCHER_P(Near, hex, "") {
    const Color difference = *Color::FromHex(arg) - *Color::FromHex(hex);
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < 0.01f;
}

TEST_F(Drawing, XIsRightYIsUpAndTheNearerCubeHidesTheFartherInItsAuthoredColour) {
    // The camera looks from z = -10, so a smaller z is nearer. Behind comes after Right in the
    // list, so drawing in list order without comparing depth would leave white at (1, 0).
    LoadWorld(Cube("Right", {1, 0, 0}, "#e5484d") + "," + Cube("Up", {0, 1, 0}, "#38b6ff") + "," +
              Cube("Behind", {1, 0, 2}, "#ffffff") + "," + Cube("InFront", {0, 1, -2}, "#2d2a55"));
    EXPECT_THAT(ColorAt({1, 0}), Near("#e5484d"));
    EXPECT_THAT(ColorAt({0, 1}), Near("#2d2a55"));
    EXPECT_EQ(ColorAt({-1, 0}), "#00ff00");
    EXPECT_EQ(ColorAt({0, 0}), "#00ff00");

    Named<Transform>("Right")->setPosition({-1, 0, 0});
    Named<Transform>("Behind")->gameObject()->SetActive(false);
    Frames();
    EXPECT_THAT(ColorAt({-1, 0}), Near("#e5484d"));
    EXPECT_EQ(ColorAt({1, 0}), "#00ff00");
}

TEST_F(Drawing, ACubeIsDrawnWhereverItGoesAfterAFrameThatNeededLessOfTheScreen) {
    LoadWorld(Cube("Cube", {-1.4f, -1.4f, 0}, "#e5484d"));
    for (const Vector2& place : {Vector2(1.4f, 1.4f), Vector2(-1.4f, 1.4f), Vector2(1.4f, -1.4f)}) {
        Named<Transform>("Cube")->setPosition({place, 0});
        Frames();
        EXPECT_THAT(ColorAt(place), Near("#e5484d")) << place.x << ", " << place.y;
        // The starting corner must be background again after each move, so nothing of the earlier
        // picture may remain.
        EXPECT_EQ(ColorAt({-1.4f, -1.4f}), "#00ff00");
    }
}

TEST_F(Drawing, TurnedCubeIsSolidWithSmoothEdgesWhereTheCameraSaysItIs) {
    LoadWorld(Cube("Cube", {2, 3, 0}, "#ff0000"));
    Camera::main()->setOrthographic(false);
    for (const Vector3& angles : {Vector3(30, 40, 10), Vector3(210, 130, 0), Vector3(100, 250, 45)}) {
        Named<Transform>("Cube")->setEulerAngles(angles);
        Frames();
        const Bitmap picture = Rendering::ReadPicture();
        // The faces of a unit cube are 0.5 from its middle, so points 0.3 away are inside it at
        // any angle, and red must show there.
        for (const Vector2& offset : {Vector2(-0.3f, 0), {0.3f, 0}, {0, -0.3f}, {0, 0.3f}}) {
            const Vector2Int pixel = Camera::main()->WorldToScreenPoint({Vector2(2, 3) + offset, 0});
            EXPECT_GT(picture.at(pixel.x, pixel.y).r, 128);
        }
        // The background has 255 of green and the cube none, so values from 171 to 229 are edge
        // pixels that mix the two.
        EXPECT_GT(std::ranges::count_if(picture.texels, [](Texel t) { return t.g > 170 && t.g < 230; }), 10);
    }
}

TEST_F(Drawing, BlendedShapesGoBackToFrontBehindCubesAndUnderTheUI) {
    // The nearer, half transparent band is listed first, so list order would blend wrongly. At (0,
    // 0) its alpha is 128/255: red keeps 127 (7f) and blue adds 128 (80). At (1, 0) the opaque
    // cube hides the red band, which leaves blue over black.
    LoadWorld(Band(-2, "#0000ff80") + "," + Band(2, "#ff0000") + "," + Cube("Cube", {1, 0, 0}, "#000000") +
              R"(,
        {"rect": {}, "components": {"Canvas": {}}, "children": [
            {"rect": {"anchor": [0, 0.5], "size": [100, 100]}, "components": {"Image": {"color": "#ffff00"}}}]})");
    EXPECT_THAT(ColorAt({0, 0}), Near("#7f0080"));
    EXPECT_THAT(ColorAt({1, 0}), Near("#000080"));
    EXPECT_EQ(ColorAt({-1.9f, 0}), "#ffff00");
    EXPECT_EQ(ColorAt({0, 0.6f}), "#00ff00");
}

TEST_F(Drawing, SpritesAndTextsStandUprightAndFade) {
    // SVG counts y downwards, so the rectangle fills the upper left quarter; an upside-down sprite
    // would show red at (-0.5, 1.25) instead.
    WriteContent("art/corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <rect width="10" height="5" fill="#fff"/></svg>)");
    LoadWorld(R"({"position": [0, 1.5, 0], "components":
            {"SpriteRenderer": {"sprite": "corner", "size": 2, "color": "#ff0000"}}},
        {"name": "Text", "components": {"WorldText": {"text": "T", "size": 2, "color": "#0000ff"}}})");
    EXPECT_EQ(ColorAt({-0.5f, 1.75f}), "#ff0000");
    EXPECT_EQ(ColorAt({0.5f, 1.75f}), "#00ff00");
    EXPECT_EQ(ColorAt({-0.5f, 1.25f}), "#00ff00");
    EXPECT_EQ(ColorAt({0.4f, 0.6f}), "#0000ff");
    EXPECT_EQ(ColorAt({0.4f, -0.6f}), "#00ff00");

    Named<WorldText>("Text")->setText("L");
    Named<WorldText>("Text")->setColor({0, 0, 1, 0.5f});
    Frames();
    EXPECT_EQ(ColorAt({0.4f, 0.6f}), "#00ff00");
    EXPECT_THAT(ColorAt({0.2f, -0.6f}), Near("#007f80"));
}

TEST_F(Drawing, CubePropertiesShowEvenOnWhiteAndTheHintLeavesNoTraceAtItsEnds) {
    LoadWorld(Cube("Cube", {}, "#ffffff"));
    const std::vector<Texel> plain = Rendering::ReadPicture().texels;
    EXPECT_TRUE(PictureWith("_HighlightOffset", 1) == plain);
    // Each round ends at 0, which must restore the plain picture texel for texel; a leftover would
    // also spoil the check of the next property.
    for (const auto& [property, value] :
         {std::pair("_HighlightOffset", 0.5f), {"_EmissionColorAlpha", 1}, {"_Fixed", 1}}) {
        const std::vector<Texel> changed = PictureWith(property, value);
        int plainlyDifferent = 0;
        for (std::size_t i = 0; i < plain.size(); ++i)
            plainlyDifferent += std::abs(plain[i].b - changed[i].b) > 25;
        EXPECT_GT(plainlyDifferent, 100) << property;
        EXPECT_TRUE(PictureWith(property, 0) == plain) << property;
    }
}

TEST_F(Drawing, SkyRunsFromBottomToTopWithoutASeamAroundShapes) {
    WriteContent(
        "materials/Dusk.json",
        R"({"shader": "Sky", "properties": {"_TopColor": "#0000ff", "_BottomColor": [1, 0, 0, 1]}})");
    LoadWorld(R"({"components": {"SceneRenderSettings": {"settings": {"skybox": "Dusk"}}}})");
    EXPECT_THAT(ColorAt({0, 1.99f}), Near("#0000ff"));
    EXPECT_THAT(ColorAt({0, -2}), Near("#ff0000"));
    const Bitmap sky = Rendering::ReadPicture();

    // A fully transparent band must not change a single texel. This world names no skybox, so the
    // equality also needs Dusk to be still in force.
    LoadWorld(Band(0, "#00000000"));
    EXPECT_TRUE(Rendering::ReadPicture().texels == sky.texels);

    Camera::main()->showsSkybox = false;
    Frames();
    EXPECT_EQ(ColorAt({0, 1}), "#00ff00");
}

TEST_F(Drawing, FogGrowsWithDistanceAndCameraHooksCanLiftIt) {
    // Fog is measured from the camera at z = -10 to the front faces, half a unit before the
    // centres. Near's face is at z = 0, distance 10, where fog starts. Far's is at z = 5, distance
    // 15, halfway to 20, so black becomes half red.
    LoadWorld(Cube("Near", {-1, 0, 0.5f}, "#000000") + "," + Cube("Far", {1, 0, 5.5f}, "#000000"));
    RenderSettings::current() = {.fog = true, .fogColor = Color::red, .fogStart = 10, .fogEnd = 20};
    Frames();
    EXPECT_THAT(ColorAt({-1, 0}), Near("#000000"));
    EXPECT_THAT(ColorAt({1, 0}), Near("#800000"));

    Camera::main()->BeforeRender.Subscribe([] { RenderSettings::current().fog = false; });
    Camera::main()->AfterRender.Subscribe([] { RenderSettings::current().fog = true; });
    Frames();
    EXPECT_THAT(ColorAt({1, 0}), Near("#000000"));
    EXPECT_TRUE(RenderSettings::current().fog);
}

TEST_F(Drawing, OnlyFramesThatDifferAreDrawnAndManyCubesTakeNoMoreCallsThanOne) {
    LoadWorld(Cube("Cube", {}, "#ff0000"));
    const int callsForOne = Rendering::stats().drawCalls;
    std::string cubes = Cube("Cube", {}, "#ff0000");
    for (int i = 1; i < 100; ++i)
        cubes += "," + Cube("Other", {0, 0, i}, "#0000ff");
    LoadWorld(cubes);
    EXPECT_TRUE(Rendering::stats().drawn);
    EXPECT_LE(Rendering::stats().drawCalls, callsForOne);
    // A cube has 12 triangles, so 1200 means that none of the 100 was left out to save calls.
    EXPECT_GE(Rendering::stats().triangles, 1200);
    Frames();
    EXPECT_FALSE(Rendering::stats().drawn);

    Named<Renderer>("Cube")->sharedMaterial = Resources::Load<Material>("Hallucination");
    Frames();
    const Bitmap before = Rendering::ReadPicture();
    // Nothing in the scene is touched here, yet frames are drawn: the look of this material
    // changes with game time, and stops changing once the time scale is 0.
    Frames(10);
    EXPECT_TRUE(Rendering::stats().drawn);
    EXPECT_FALSE(Rendering::ReadPicture().texels == before.texels);
    Time::setTimeScale(0);
    Frames(2);
    EXPECT_FALSE(Rendering::stats().drawn);
}

TEST_F(Drawing, TrailFollowsItsObjectAndDiesAway) {
    LoadWorld(R"({"name": "Trail", "position": [-1, 0, 0], "components": {"TrailRenderer":
        {"time": 1, "startWidth": 0.5, "endWidth": 0.5}}})");
    const Ref<Transform> mover = Named<Transform>("Trail");
    for (int step = 1; step <= 10; ++step) {
        mover->setPosition({static_cast<float>(step) * 0.2f - 1, 0, 0});
        Frames();
    }
    EXPECT_EQ(ColorAt({0, 0}), "#ffffff");
    Pass(1.1);
    EXPECT_TRUE(Rendering::drawList().world.triangles.empty());

    // An object moved while inactive must not leave a streak from its old place at x = 1 to the
    // new one, as that would cross (0, 0).
    mover->gameObject()->SetActive(false);
    mover->setPosition({-1, 0, 0});
    mover->gameObject()->SetActive(true);
    Frames();
    EXPECT_EQ(ColorAt({0, 0}), "#00ff00");
}

TEST_F(Drawing, SurvivesOddScreensSenselessNumbersAndNoCamera) {
    LoadWorld(Cube("Cube", {}, "#ff0000") + R"(, {"components": {"WorldText": {"text": "A", "size": 1e30}}},
        {"components": {"SpriteRenderer": {"sprite": "game/coin", "size": "nan"}}})");
    for (const Vector2Int& size : {Vector2Int(0, 0), {20'000, 2}, {3, 900}}) {
        platform.display().setSize(size);
        Frames();
        EXPECT_TRUE(Rendering::stats().drawn);
    }
    platform.display().setSize({400, 400});
    Named<Transform>("Cube")->setPosition(Vector3(std::numeric_limits<float>::quiet_NaN()));
    Frames();
    Camera::main()->setEnabled(false);
    // Without an enabled camera the picture is black and does not keep the green of an earlier
    // frame.
    Frames();
    EXPECT_EQ(ColorAt({0, 0}), "#000000");
}

TEST_F(Drawing, WithoutGraphicsTheListIsBuiltAndCanBeDrawnLater) {
    platform.display().setDrawing(false);
    LoadWorld(Cube("Cube", {}, "#ff0000") + "," + Cube("Hidden", {}, "#ff0000"));
    Named<Transform>("Hidden")->gameObject()->layer = 3;
    Camera::main()->cullingMask = ~(1 << 3);
    // LoadWorld ran its frame before the layer and mask were set, so the list has to be built
    // again. Bit 3 of the mask is off, which takes Hidden out and leaves one instance.
    Frames();
    EXPECT_EQ(Rendering::drawList().world.meshes.at(0).instances.size(), 1u);
    EXPECT_FALSE(Rendering::stats().drawn);
    EXPECT_THROW(Rendering::ReadPicture(), InvalidOperationError);

    platform.display().setDrawing(true);
    // No frame runs in between: reading the picture draws the list that was built while drawing
    // was off.
    EXPECT_THAT(ColorAt({0, 0}), Near("#ff0000"));
    SavePng(Rendering::ReadPicture(), contentFolder.path() / "shot.png");
    EXPECT_THAT(Resources::TryReadFile("shot.png").value(), testing::StartsWith("\x89PNG"));
    EXPECT_THROW(SavePng(Rendering::ReadPicture(), contentFolder.path() / "no/shot.png"), IOError);
}

TEST_F(Drawing, MisspeltMaterialPropertyIsNamed) {
    WriteContent("materials/Odd.json", R"({"properties": {"_Colour": "#ffffff"}})");
    EXPECT_THAT([] { Resources::Load<Material>("Odd"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Odd.json"), HasSubstr("_Colour"))));
}

} // namespace
} // namespace Engine
