#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

#include <string>
#include <vector>

namespace Marlox {

enum class SoundID { Shuffle, Move, Win, Move2 };
void Describe(TypeBuilder<SoundID>& type);

/// Plays the game's sounds: any number of one-shots, and one longer sound at a time.
class SoundManager : public Component {
public:
    struct SoundInfo {
        std::string name;
        Ref<AudioClip> soundClip;
        bool isOneShot = false;
        SoundID id = SoundID::Shuffle;
        float volume = 1;
        bool loop = false;

        /// An empty name makes the entry a fresh one, named after its clip.
        void UpdateIdAndName(const std::string& newName);

        static void Describe(TypeBuilder<SoundInfo>& type);
    };

    static Ref<SoundManager> instance() { return instance_; }

    Ref<AudioSource> soundSource;
    Ref<AudioSource> oneShotSoundSource;
    std::vector<SoundInfo> soundClips;
    Ref<AudioMixer> soundMixer;

    /// Sound cannot be switched off.
    bool IsOn() const { return true; }
    void setIsOn(bool) {}

    /// An identifier without an entry plays nothing. `randomTime` starts a longer sound anywhere in its clip.
    void PlaySound(SoundID id, bool randomTime = false);
    /// Ends the longer sound: at once when forced, else by fading it out.
    void Stop(bool forced);
    /// For authoring: names each entry after its identifier.
    void Validate();

    static void Describe(TypeBuilder<SoundManager>& type);

protected:
    void OnCreated() override { instance_ = this; }

private:
    static inline Ref<SoundManager> instance_;
    Tween fadeTween;
};

} // namespace Marlox
