/*
 * Looks up sounds by identifier and plays them through two sources. One-shots go to
 * oneShotSoundSource and leave the other source alone; a longer sound takes over soundSource,
 * replacing its clip, loop, volume and start time. PlaySound and Stop share fadeTween, the fade
 * that ends a longer sound.
 */
#include "game/board/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Marlox {

void Describe(TypeBuilder<SoundID>& type) {
    type.Value("Shuffle", SoundID::Shuffle)
        .Value("Move", SoundID::Move)
        .Value("Win", SoundID::Win)
        .Value("Move2", SoundID::Move2);
}

void SoundManager::SoundInfo::UpdateIdAndName(const std::string& newName) {
    // An empty name also makes the next step read the clip, so soundClip must be set by then.
    if (newName.empty())
        volume = 1;
    name = newName.empty() ? soundClip->name() : newName;
}

void SoundManager::SoundInfo::Describe(TypeBuilder<SoundInfo>& type) {
    type.Class()
        .Attribute(Serializable())
        .Field("name", &SoundInfo::name)
        .Field("soundClip", &SoundInfo::soundClip)
        .Field("isOneShot", &SoundInfo::isOneShot)
        .Field("id", &SoundInfo::id)
        .Field("volume", &SoundInfo::volume)
        .Field("loop", &SoundInfo::loop);
}

void SoundManager::PlaySound(SoundID id, bool randomTime) {
    // The first entry with this identifier wins; later duplicates are not reached.
    const auto sound = std::ranges::find(soundClips, id, &SoundInfo::id);
    if (sound == soundClips.end())
        return;
    if (sound->isOneShot) {
        oneShotSoundSource->PlayOneShot(sound->soundClip, sound->volume);
        return;
    }
    // A fade still running would lower the new sound and then stop it.
    fadeTween.Kill();
    soundSource->clip = sound->soundClip;
    soundSource->loop = sound->loop;
    soundSource->setVolume(sound->volume);
    soundSource->startTime = randomTime ? Random::Unit() * sound->soundClip->length() : 0;
    soundSource->Play();
}

void SoundManager::Stop(bool forced) {
    fadeTween.Kill();
    if (forced) {
        soundSource->Stop();
        return;
    }
    // The fade leaves the source at volume 0; PlaySound sets the volume again before it plays.
    fadeTween = Tweens::Property(soundSource, &AudioSource::volume, &AudioSource::setVolume, 0.f, 0.5f)
                    .OnComplete([source = soundSource] { source->Stop(); });
}

void SoundManager::Validate() {
    for (SoundInfo& sound : soundClips)
        if (sound.soundClip)
            sound.UpdateIdAndName(EnumName(sound.id));
}

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Nested<SoundInfo>()
        .Field("soundSource", &SoundManager::soundSource)
        .Field("oneShotSoundSource", &SoundManager::oneShotSoundSource)
        .Field("soundClips", &SoundManager::soundClips)
        .Field("soundMixer", &SoundManager::soundMixer)
        .Property("IsOn", &SoundManager::IsOn);
}

} // namespace Marlox
