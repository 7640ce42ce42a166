/*
 * Checks an audio source by what the recording test platform was asked to play: the order of
 * sounds, their volumes and start times, and silence in the background or on an inactive object. A
 * second test loads a broken file.
 */
#include "engine/audio/AudioSource.h"

#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Audio = EngineTest;

TEST_F(Audio, OneShotsOverlapALoopThatPlayReplaces) {
    LoadObjects(R"({"components": {"AudioSource": {"clip": "shuffle", "loop": true, "volume": 0.5}}})");
    const Ref<AudioSource> source = Scenes::Find<AudioSource>();
    const RecordedAudio& heard = platform.audio();

    source->Play();
    source->PlayOneShot(Resources::Load<AudioClip>("win"), 0.5f);
    // A null clip is ignored, so the list below has three sounds.
    source->PlayOneShot(nullptr);
    source->startTime = 0.1f;
    source->Play();
    ASSERT_THAT(heard.names(), testing::ElementsAre("shuffle", "win", "shuffle"));
    EXPECT_FALSE(heard.IsPlaying(1));
    EXPECT_TRUE(heard.IsPlaying(2));
    // The source's volume times the one-shot's own: 0.5 * 0.5.
    EXPECT_EQ(heard.played[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(heard.played[2].startSeconds, 0.1f);

    Pass(10);
    source->setVolume(0.2f);
    EXPECT_EQ(heard.played[2].volume, 0.2f);
    platform.input().GoToBackground();
    Frames();
    // The background mutes a sound that is already playing, without a change to the source's
    // volume.
    EXPECT_EQ(heard.played[2].volume, 0);

    source->gameObject()->SetActive(false);
    // Playing on an inactive object starts nothing.
    source->Play();
    EXPECT_FALSE(heard.IsPlaying(3));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ADamagedSoundNamesItsFile) {
    WriteContent("sounds/bad.wav", "RIFF");
    EXPECT_THAT([] { Resources::Load<AudioClip>("bad"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("sounds/bad.wav")));
}

} // namespace
} // namespace Engine
