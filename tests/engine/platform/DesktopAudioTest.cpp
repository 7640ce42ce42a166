/*
 * Plays made-up sounds through SDL's disk driver, which writes the mix to a file instead of a
 * sound card, and reads the levels back from it. The fixture sets the environment first, because a
 * DesktopAudio made later picks its driver from there. A test that reads the file lets its
 * DesktopAudio go out of scope beforehand.
 */
#include "engine/platform/desktop/DesktopAudio.h"

#include "engine/platform/Disk.h"
#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace Engine {
namespace {

class Mixer : public testing::Test {
protected:
    Mixer() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    ~Mixer() override { ::unsetenv("SDL_AUDIODRIVER"); }

    /// A sound that holds each of the levels for a tenth of a second.
    static std::shared_ptr<Waveform> Steps(std::initializer_list<std::int16_t> levels) {
        auto sound = std::make_shared<Waveform>();
        for (const std::int16_t level : levels)
            sound->samples.insert(sound->samples.end(), sound->sampleRate / 10, level);
        return sound;
    }

    /// The levels that were heard, in order and to the nearest hundred, without the silences.
    std::vector<int> Heard() const {
        const std::string bytes = Disk().Read(output);
        std::vector<int> levels;
        // Samples are 16 bits wide, and an odd byte at the end is left out.
        for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[i], 2);
            // Rounds to the nearest hundred, so 2050 to 2149 all count as 2100, and a level that
            // lasts is listed once.
            if (const int level = (sample + 50) / 100 * 100;
                level != 0 && (levels.empty() || level != levels.back()))
                levels.push_back(level);
        }
        return levels;
    }

    TemporaryFolder folder;
    std::filesystem::path output = folder.path() / "heard.raw";
};

TEST_F(Mixer, AOneShotIsHeardOverALoopFromItsStartTimeAtItsVolume) {
    {
        DesktopAudio audio;
        const auto loop = audio.Play({.sound = Steps({100}), .loop = true});
        // Starting 0.1 s in skips the 2000. Half of 4000 and of 8000, each on top of the loop's
        // 100, gives 2100 and 4100.
        const auto shot =
            audio.Play({.sound = Steps({2000, 4000, 8000}), .volume = 0.5f, .startSeconds = 0.1});
        while (audio.IsPlaying(shot))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(audio.IsPlaying(loop));
        audio.Stop(loop);
        EXPECT_FALSE(audio.IsPlaying(loop));
    }
    std::vector<int> levels = Heard();
    // The loop may be heard alone before and after the shot, so its own level is taken out.
    std::erase(levels, 100);
    EXPECT_THAT(levels, testing::ElementsAre(2100, 4100));
}

TEST_F(Mixer, AFloodOfOneShotsSparesTheLoop) {
    DesktopAudio audio;
    const auto sound = Steps({100, 100, 100});
    const auto loop = audio.Play({.sound = sound, .loop = true});
    // Each shot must get a voice, as 0 stands for none, and none may take the loop's.
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(audio.Play({sound}), 0u);
    EXPECT_TRUE(audio.IsPlaying(loop));
}

TEST_F(Mixer, WithoutADeviceItPlaysSilently) {
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    DesktopAudio audio;
    const auto voice = audio.Play({Steps({100})});
    audio.SetVolume(voice, 1);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

} // namespace
} // namespace Engine
