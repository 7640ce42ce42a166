/*
 * Checks how sprites are drawn from SVG files into the shared atlas. A test writes its art as
 * content, loads it as a Sprite and asks for its Texels at a scale, which gives a place in the
 * atlas or nothing if there is no room. The colours are then read from the atlas bitmap at that
 * place.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace Engine {
namespace {

class AtlasTest : public EngineTest {
protected:
    /// A sprite of 10 by 10 units whose top half has this much red.
    Ref<Sprite> MakeSprite(int red) {
        // The red is written as two hex digits, so it must lie within 0 to 255, and it also serves
        // as the name to load by.
        WriteContent(
            fmt::format("art/{}.svg", red),
            fmt::format(
                R"x(<svg width="10" height="10"><rect width="10" height="5" fill="#{:02x}0000"/></svg>)x",
                red));
        return Resources::Load<Sprite>(std::to_string(red));
    }

    static Texel TexelAt(const Rect& place, Vector2 share) {
        const Vector2Int point = place.min() + place.size() * share;
        return Atlas::current().bitmap().at(point.x, point.y);
    }
};

TEST_F(AtlasTest, ASpriteIsRasterisedUprightOnceForEachSize) {
    const Ref<Sprite> sprite = MakeSprite(200);
    const Rect small = *sprite->Texels(2), large = *sprite->Texels(8);
    EXPECT_EQ(small.size(), Vector2(20));
    EXPECT_EQ(large.size(), Vector2(80));
    // A scale this close to 2 gets the place already made.
    EXPECT_EQ(sprite->Texels(2.01f), small);
    // SVG counts y downwards and the atlas upwards, so the filled top half is found at 0.75.
    EXPECT_EQ(TexelAt(large, {0.5f, 0.75f}), Texel(200, 0, 0, 255));
    EXPECT_EQ(TexelAt(large, {0.5f, 0.25f}), Texel(0));
}

TEST_F(AtlasTest, AFrameThatDoesNotFitSettlesAtALowerResolution) {
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 8; ++i)
        sprites.push_back(MakeSprite(i));
    Atlas& atlas = Atlas::current();
    // Each call plays one frame. At 1000 texels per unit a sprite would be 10000 wide, so the
    // first frame loses some, and by the third they must all have a place.
    const auto drawAll = [&] {
        atlas.BeginFrame();
        return std::ranges::count_if(sprites,
                                     [](Ref<Sprite> each) { return each->Texels(1000).has_value(); });
    };
    EXPECT_LT(drawAll(), 8);
    drawAll();
    EXPECT_EQ(drawAll(), 8);
    const int generation = atlas.generation();
    drawAll();
    EXPECT_EQ(atlas.generation(), generation);
    // Every sprite still shows its own red, so none was drawn over another.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(TexelAt(*sprites[i]->Texels(1000), {0.5f, 0.75f}).r, i);
    EXPECT_EQ(TexelAt(Atlas::white, {}), Texel(255));
}

TEST_F(AtlasTest, AFaultySpriteNamesItsFileAndEveryShippedOneDraws) {
    WriteContent("art/broken.svg", "<svg>");
    EXPECT_THAT([] { Resources::Load<Sprite>("broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("art/broken.svg")));
    for (const std::string folder : {"game", "icons", "skins", "ui"})
        for (const std::string& name : Resources::List("art/" + folder, ".svg"))
            EXPECT_TRUE(Resources::Load<Sprite>(folder + "/" + name)->Texels(0.25f)) << name;
}

} // namespace
} // namespace Engine
