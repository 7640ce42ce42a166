#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A decoded sound.
struct Waveform {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples; ///< The channels interleaved.

    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

struct Playback {
    std::shared_ptr<const Waveform> sound;
    float volume = 1; ///< In [0, 1].
    bool loop = false;
    double startSeconds = 0; ///< Within the sound's length.
};

/// Mixes any number of sounds into what is heard. Game code uses `AudioSource`.
class AudioOutput {
public:
    /// Names one playing of a sound. Never used twice, so one that has ended is harmless; 0 names none.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    virtual Voice Play(const Playback& playback) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace Engine
