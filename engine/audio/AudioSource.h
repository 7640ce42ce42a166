#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// Plays one clip at a time, and any number of one-shots over it, at the same loudness from everywhere.
/// A source that is not active and enabled is silent, and so is a missing clip.
class AudioSource : public Component {
public:
    /// These three take effect with the next `Play`.
    Ref<AudioClip> clip;
    bool loop = false;
    float startTime = 0; ///< Seconds into the clip.

    float volume() const { return volume_; }
    /// Kept within [0, 1]. Also changes what is playing.
    void setVolume(float volume);

    /// Starts `clip` in place of the one that is playing.
    void Play();
    /// Plays `shot` once, at `volumeScale` times the source's volume.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    /// Silences the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot is sounding.
    bool isPlaying() const;

    static void Describe(TypeBuilder<AudioSource>& type);

protected:
    void OnDeactivated() override { Stop(); }
    void OnAppPause(bool paused) override;

private:
    struct Sounding {
        AudioOutput::Voice voice;
        float volumeScale;
    };

    AudioOutput::Voice Start(Playback playback, float volumeScale);
    float Loudness(float volumeScale) const { return inBackground_ ? 0 : Clamp01(volume_ * volumeScale); }
    void ApplyVolume();

    float volume_ = 1;
    bool inBackground_ = false;
    AudioOutput::Voice clipVoice_ = 0;
    std::vector<Sounding> sounding_;
};

/// Names a group of sources. There is one output, so it has no settings.
class AudioMixer : public Asset {};

} // namespace Engine
