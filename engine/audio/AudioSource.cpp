/*
 * Plays sounds through the platform's audio output and remembers the voice and volume scale of
 * those it started. Clips and one-shots share one path, `Start`, and one list, so stopping, volume
 * changes and going to the background reach them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/platform/Platform.h"

#include <algorithm>

namespace Engine {
namespace {

AudioOutput& output() {
    return Platform::current().audio();
}

} // namespace

void AudioSource::setVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::Play() {
    // Comes before the check for a clip, so playing without one still silences the previous clip.
    output().Stop(clipVoice_);
    if (!clip)
        return;
    // Keeps the start within the clip: 5 seconds into a clip of 3 becomes 3, and a negative time
    // becomes 0.
    const double start = startTime > 0 ? std::min(startTime, clip->length()) : 0;
    clipVoice_ = Start({.sound = clip->waveform(), .loop = loop, .startSeconds = start}, 1);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    if (shot)
        Start({.sound = shot->waveform()}, volumeScale);
}

void AudioSource::Stop() {
    for (const Sounding& each : sounding_)
        output().Stop(each.voice);
    sounding_.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(sounding_,
                               [](const Sounding& each) { return output().IsPlaying(each.voice); });
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("startTime", &AudioSource::startTime)
        .Field("volume", &AudioSource::volume_);
}

void AudioSource::OnAppPause(bool paused) {
    // Voices play on at volume 0 in the background and get their loudness back afterwards.
    inBackground_ = paused;
    ApplyVolume();
}

AudioOutput::Voice AudioSource::Start(Playback playback, float volumeScale) {
    if (!isActiveAndEnabled())
        return 0;
    // Finished voices are dropped here, which keeps the list from growing with every one-shot.
    std::erase_if(sounding_, [](const Sounding& each) { return !output().IsPlaying(each.voice); });
    playback.volume = Loudness(volumeScale);
    // The scale is stored so that a later volume change can work out the loudness anew: volume 0.5
    // at scale 0.5 gives 0.25.
    sounding_.push_back({output().Play(playback), volumeScale});
    return sounding_.back().voice;
}

void AudioSource::ApplyVolume() {
    for (const Sounding& each : sounding_)
        output().SetVolume(each.voice, Loudness(each.volumeScale));
}

} // namespace Engine
