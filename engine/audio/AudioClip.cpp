/*
 * Loads a sound asset by reading its WAV file and decoding it into a shared waveform.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Wav.h"
#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"

#include <fmt/format.h>

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Attribute(AssetSource{.load = &AudioClip::Load});
}

bool AudioClip::Load(Asset& asset) {
    const std::string path = fmt::format("sounds/{}.wav", asset.name());
    const std::optional<std::string> bytes = Resources::TryReadFile(path);
    // A missing file is reported by the return value, a malformed one by an exception.
    if (!bytes)
        return false;
    try {
        const auto waveform = std::make_shared<Waveform>(DecodeWav(*bytes));
        waveform->name = asset.name();
        // Assigned only after decoding has succeeded, so a failed load keeps the earlier waveform.
        static_cast<AudioClip&>(asset).waveform_ = waveform;
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
    return true;
}

} // namespace Engine
