/*
 * Checks what reaches the screen, by reading pixels from screenshots, and what it costs, by
 * reading draw statistics and atlas changes. UIPixels builds small scenes from JSON and reduces
 * each picture to a string of nine signs. The UIDrawing tests use the gallery instead and mostly
 * compare a state before a change with the state after it.
 */
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/ui/controls/Button.h"
#include "tests/engine/ui/GalleryTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

class UIPixels : public EngineTest {
protected:
    /// Draws an object of 90 by 90 units with these keys in the bottom-left corner of a black screen, and
    /// gives the middles of its nine ninths from the top left: '#' for white, '.' for black, '+' for a grey.
    std::string Ninths(std::string_view keys) {
        // The doubled braces are literal ones for fmt; the single pair takes the keys of the
        // object under test.
        LoadObjects(
            fmt::format(R"({{"template": "ui/Canvas", "components": {{"Image": {{"color": "#000000"}}}},
            "children": [{{"rect": {{"anchor": [0, 0], "size": [90, 90]}}, {}}}]}})",
                        keys));
        Frames();
        const Bitmap picture = Screenshot();
        std::string ninths;
        // Rows run downwards from y = 75 because y grows upwards in the picture. Each sample is
        // the middle of a ninth 30 pixels wide, which keeps it off the edges between ninths.
        for (const int y : {75, 45, 15}) {
            for (const int x : {15, 45, 75}) {
                const int red = picture.at(x, y).r;
                ninths += red > 250 ? '#' : red < 5 ? '.' : '+';
            }
            ninths += y > 15 ? " " : "";
        }
        return ninths;
    }
};

TEST_F(UIPixels, ImagesFillClipSliceAndFade) {
    // Stretched from 30 to 90 units, the white part covers 60 by 30: the first two ninths of the
    // top row.
    WriteContent("art/corner.svg",
                 R"(<svg width="30" height="30"><rect width="20" height="10" fill="#ffffff"/></svg>)");
    // The border keeps the white corner at 20 units however large the image is, so it reaches only
    // the first sample, 15 units in. Plain stretching would make it 60 by 60 and whiten four
    // ninths.
    WriteContent("art/sliced.svg", R"(<svg width="30" height="30" data-border="20 5 5 20">
        <rect width="20" height="20" fill="#ffffff"/></svg>)");
    // A fill of 0.6 is 54 units wide and so takes in the samples at 15 and 45. The radial 0.7
    // sweeps 252 degrees clockwise from the top: the bottom left ninth at 225 is white, the left
    // one at 270 is not. The mask cuts 30 units off the left and the top, and the turned child is
    // big enough to cover all that remains.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("components": {"Image": {"sprite": "corner"}})", "##. ... ..."},
        {R"("components": {"Image": {"sprite": "sliced"}})", "#.. ... ..."},
        {R"("components": {"Image": {"fillAmount": 0.6}})", "##. ##. ##."},
        {R"("components": {"Image": {"sprite": "corner", "fillAmount": 0.3}})", "#.. ... ..."},
        {R"("components": {"Image": {"fillMethod": "Vertical", "fillAmount": 0.3}})", "... ... ###"},
        {R"("components": {"Image": {"fillMethod": "Radial", "fillAmount": 0.7}})", ".## .## ###"},
        {R"("components": {"CanvasGroup": {"alpha": 0.5}}, "children": [{"components": {"Image": {}}}])",
         "+++ +++ +++"},
        {R"("children": [{"rect": {"margins": [30, 0, 0, 30]}, "components": {"RectMask": {}}, "children": [
             {"rect": {"size": [400, 400]}, "rotation": [0, 0, 30], "components": {"Image": {}}}]}])",
         "... .## .##"},
        {R"("children": [{"components": {"Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
                         {"components": {"Image": {"color": "#000000"}}}])",
         "### ### ###"},
    };
    for (const auto& [keys, ninths] : cases)
        EXPECT_EQ(Ninths(keys), ninths) << keys;
}

using UIDrawing = GalleryTest;

TEST_F(UIDrawing, AScreenIsOneCallAndIsNotDrawnAgainWhileStill) {
    platform.display().setDrawing(true);
    Frames(2);
    EXPECT_FALSE(Rendering::stats().drawn);
    // Hiding Sky changes the picture, so the next frame is drawn and has a count that includes the
    // canvas.
    Scenes::FindObject("Sky")->SetActive(false);
    Frames();
    const int withUI = Rendering::stats().drawCalls;
    Scenes::FindObject("Canvas")->SetActive(false);
    Frames();
    EXPECT_EQ(withUI - Rendering::stats().drawCalls, 1);
}

TEST_F(UIDrawing, AButtonLooksPressedOnRealTimeAndGreyWhenDisabled) {
    Time::setTimeScale(0);
    const OverlayList atRest = Rendering::drawList().overlay;
    // The edge point lies just inside the button at rest and outside it once pressed; the face
    // point stays inside in both states.
    const Vector2Int edge = At("Play") + Vector2(138, 0), face = At("Play") + Vector2(100, 0);
    const Bitmap before = Screenshot();
    platform.input().FingerDown(0, At("Play"));
    Pass(0.2);
    const Bitmap pressed = Screenshot();
    // The point 20 pixels further right was already sky before the press, so it gives the colour
    // to expect.
    EXPECT_EQ(pressed.at(edge.x, edge.y), before.at(edge.x + 20, edge.y)) << "the sky shows";
    EXPECT_LT(pressed.at(face.x, face.y).g, before.at(face.x, face.y).g);
    platform.input().FingerUp(0);
    Pass(0.2);
    EXPECT_TRUE(Rendering::drawList().overlay == atRest);

    Widget<Button>("Play")->setInteractable(false);
    Frames();
    const Texel disabled = Screenshot().at(face.x, face.y);
    EXPECT_NEAR(disabled.r, disabled.g, 8);
}

TEST_F(UIDrawing, AnAnimatedScaleReusesTheAtlas) {
    // Drops the rows changed so far, so that the check after the loop sees only what the scaling
    // caused.
    Atlas::current().TakeChangedRows();
    for (float scale = 0.6f; scale < 1.14f; scale += 0.02f) {
        Scenes::FindObject("Play")->transform()->setLocalScale(Vector3(scale));
        Frames();
    }
    EXPECT_EQ(Atlas::current().TakeChangedRows().end, 0);
}

TEST_F(UIDrawing, ThePictureIsTheSameAfterTheAtlasWasEmptied) {
    const Bitmap before = Screenshot();
    const int generation = Atlas::current().generation();
    // Each new screen size asks the atlas for pictures at another scale, until it runs full and a
    // new generation begins.
    for (int width = 600; Atlas::current().generation() == generation; width += 37) {
        platform.display().setSize({width, width * 2});
        Frames();
    }
    platform.display().setSize({540, 960});
    Frames();
    const Bitmap after = Screenshot();
    // Allows small differences in colour, while ranges::equal also demands pictures of the same
    // size.
    const auto alike = [](Vector4 a, Vector4 b) { return glm::distance(a, b) < 4; };
    EXPECT_TRUE(std::ranges::equal(before.texels, after.texels, alike));
}

} // namespace
} // namespace Engine
