/*
 * Plays waveforms on a fixed set of mixer channels. `Play()` takes a sound converted once to the
 * output format, picks a channel, copies the samples into it and hands back a new voice number.
 * The other calls look that number up again and do nothing once the sound has ended or its channel
 * was given away. Each entry of `channels_` belongs to the mixer channel of the same index.
 */
#include "engine/platform/desktop/DesktopAudio.h"

#include "engine/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

constexpr int outputRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;

/// ALSA prints a page of complaints on a machine without a sound card.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        ::dup2(original_, STDERR_FILENO);
        ::close(original_);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real stream before that is
    // redirected.
    int original_ = ::dup(STDERR_FILENO);
};

int ToMixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

DesktopAudio::DesktopAudio() {
    const QuietStandardError quiet;
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The last 0 allows no change of format, so the mixer takes exactly what `Converted()`
    // produces.
    open_ = Mix_OpenAudioDevice(outputRate, AUDIO_S16SYS, outputChannels, bufferFrames, nullptr, 0) == 0;
    if (open_)
        Mix_AllocateChannels(std::ssize(channels_));
}

DesktopAudio::~DesktopAudio() {
    // The chunks must go while the mixer is open; left to the members' own destruction, they would
    // be freed after it has closed.
    for (Channel& channel : channels_)
        channel.chunk.reset();
    if (open_)
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice DesktopAudio::Play(const Playback& playback) {
    if (!open_)
        return 0;
    const Samples& whole = Converted(playback.sound);
    const auto startFrame = SaturatingCast<std::size_t>(playback.startSeconds * outputRate);
    // Counted in frames, then turned into samples: 0.5 s is frame 22050, sample 44100. A start
    // past the end is cut to the end, so a single play has nothing left and a loop begins at its
    // beginning.
    const auto start = whole.begin() + std::min(startFrame, whole.size() / outputChannels) * outputChannels;

    const int index = ChooseChannel();
    Channel& channel = channels_[index];
    // Halts the channel before `samples`, which the old chunk points into, is overwritten.
    channel.chunk.reset();
    channel.voice = ++lastVoice_;
    channel.loops = playback.loop;
    // The mixer can only start at the beginning, so a loop is turned round to begin at its start time.
    channel.samples.assign(start, whole.end());
    // Samples ABCD started at C become CDAB.
    if (playback.loop)
        channel.samples.insert(channel.samples.end(), whole.begin(), start);
    if (channel.samples.empty())
        return 0;

    const auto byteCount = channel.samples.size() * sizeof(std::int16_t);
    // The chunk borrows the buffer without copying it, so `samples` must stay untouched while the
    // chunk lives.
    channel.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.samples.data()), byteCount),
                        Mix_FreeChunk);
    // Set before playing, as the channel still has the volume of its last sound.
    Mix_Volume(index, ToMixerVolume(playback.volume));
    Mix_PlayChannel(index, channel.chunk.get(), playback.loop ? -1 : 0);
    return channel.voice;
}

bool DesktopAudio::IsPlaying(Voice voice) const {
    return FindChannel(voice).has_value();
}

void DesktopAudio::SetVolume(Voice voice, float volume) {
    if (const auto index = FindChannel(voice))
        Mix_Volume(*index, ToMixerVolume(volume));
}

void DesktopAudio::Stop(Voice voice) {
    if (const auto index = FindChannel(voice))
        Mix_HaltChannel(*index);
}

const DesktopAudio::Samples& DesktopAudio::Converted(const std::shared_ptr<const Waveform>& sound) {
    // The key shares ownership of the waveform, so its address cannot come to mean another sound.
    // A failed conversion leaves an empty entry, which is not tried again.
    const auto [entry, isNew] = converted_.try_emplace(sound);
    Samples& samples = entry->second;
    if (!isNew)
        return samples;
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
        SDL_NewAudioStream(AUDIO_S16SYS, sound->channels, sound->sampleRate, AUDIO_S16SYS, outputChannels,
                           outputRate),
        SDL_FreeAudioStream);
    if (stream && SDL_AudioStreamPut(stream.get(), sound->samples.data(),
                                     sound->samples.size() * sizeof(std::int16_t)) == 0) {
        // Without the flush the converter would hold back the end of the sound.
        SDL_AudioStreamFlush(stream.get());
        const int byteCount = SDL_AudioStreamAvailable(stream.get());
        samples.resize(byteCount / sizeof(std::int16_t));
        SDL_AudioStreamGet(stream.get(), samples.data(), byteCount);
    }
    return samples;
}

int DesktopAudio::ChooseChannel() const {
    const auto worthKeeping = [this](const Channel& channel) {
        const bool playing = Mix_Playing(&channel - channels_.data());
        // The smallest tuple is replaced first: idle channels, then single sounds, then loops, and
        // the oldest voice within each group. If all are busy with loop 3 and single sounds from 7
        // upwards, 7 goes.
        return std::tuple(playing, playing && channel.loops, channel.voice);
    };
    return std::ranges::min_element(channels_, {}, worthKeeping) - channels_.begin();
}

std::optional<int> DesktopAudio::FindChannel(Voice voice) const {
    const int index = std::ranges::find(channels_, voice, &Channel::voice) - channels_.begin();
    // Voice 0 would otherwise match a channel that has not been used yet.
    if (voice == 0 || index == std::ssize(channels_) || !Mix_Playing(index))
        return std::nullopt;
    return index;
}

} // namespace Engine
