#pragma once

#include "engine/platform/AudioOutput.h"

#include <array>
#include <map>
#include <optional>

struct Mix_Chunk;

namespace Engine {

/// Sound through SDL2_mixer. Without an audio device it plays silently. When every channel is busy, the
/// oldest sound that does not loop makes room.
class DesktopAudio final : public AudioOutput {
public:
    DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    ~DesktopAudio() override;

    Voice Play(const Playback& playback) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    using Samples = std::vector<std::int16_t>;

    struct Channel {
        Voice voice = 0;
        bool loops = false;
        Samples samples;
        std::shared_ptr<Mix_Chunk> chunk; ///< Points into `samples`; freeing it halts the channel.
    };

    const Samples& Converted(const std::shared_ptr<const Waveform>& sound);
    int ChooseChannel() const;
    std::optional<int> FindChannel(Voice voice) const;

    bool open_ = false;
    Voice lastVoice_ = 0;
    std::array<Channel, 32> channels_;
    std::map<std::shared_ptr<const Waveform>, Samples> converted_;
};

} // namespace Engine
