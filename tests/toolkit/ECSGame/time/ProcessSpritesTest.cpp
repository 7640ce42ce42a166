/*
 * Checks how a process's length follows from its frames and how its progress picks a picture. The
 * fixture supplies an image and four named sprites, so the sprite shown tells which index was
 * chosen.
 */
#include "toolkit/ECSGame/time/ProcessSprites.h"

#include "tests/support/EngineTest.h"
#include "toolkit/ECSGame/time/DurableProcessUtils.h"

namespace OrvantaTools::ECSGame {
namespace {

class ProcessSprites : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        image = GameObject::CreateRect("Image")->AddComponent<Image>();
        for (const char* name : {"a", "b", "c", "d"})
            pictures.push_back(Resources::Create<Sprite>(name));
    }

    Ref<Image> image;
    Sprites::Pictures pictures;
};

TEST_F(ProcessSprites, TheSpeedOfAProcessLeavesItsDurationAlone) {
    const DurableProcess process = Sprites::CreateAnimProcess(15, 2);
    // 15 frames take half a second, at 30 a second; the speed of 2 is kept apart and does not
    // halve it.
    EXPECT_EQ(process.duration, 0.5f);
    EXPECT_EQ(process.speed(), 2);
    EXPECT_EQ(DurableProcessUtils::Join({10, 5}).duration, 0.5f);
}

TEST_F(ProcessSprites, TheProgressPicksTheFrame) {
    const DurableProcess process = DurableProcess::Create(3, 1);
    Sprites::ShowAnimProcess(image, pictures, process);
    // A third of the way through four pictures is 4 / 3, which rounds down to index 1.
    EXPECT_EQ(image->sprite()->name(), "b");
    // The flag runs the pictures backwards, from index 1 to 3 - 1 = 2. The empty list after it
    // leaves the image as it is.
    Sprites::ShowAnimProcess(image, pictures, process, true);
    Sprites::ShowAnimProcess(image, {}, process);
    EXPECT_EQ(image->sprite()->name(), "c");
}

TEST_F(ProcessSprites, AStoryboardChoosesAmongThePictures) {
    AnimationStoryboard storyboard;
    // Both ends count: frames 2, 3 and 4 last 3 / 30 = 0.1 seconds.
    storyboard.items = {{.startFrame = 2, .endFrame = 4}};
    const DurableProcess process = Sprites::CreateAnimProcess(storyboard);
    EXPECT_FLOAT_EQ(process.duration, 0.1f);
    EXPECT_EQ(Sprites::ShowAnimProcess(image, pictures, process, storyboard), 2);
    EXPECT_EQ(image->sprite()->name(), "c");
    // Backwards it starts at frame 4, past the last picture at index 3.
    EXPECT_THROW(Sprites::ShowAnimProcess(image, pictures, process, storyboard, true), OutOfRangeError);
}

} // namespace

} // namespace OrvantaTools::ECSGame
