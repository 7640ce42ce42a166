/*
 * Holds a decoded sound as an asset and shares its read-only samples with whatever plays them.
 */
#pragma once

#include "engine/platform/AudioOutput.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// The sound of content/sounds/NAME.wav.
class AudioClip : public Asset {
public:
    /// Seconds.
    float length() const { return static_cast<float>(waveform_->seconds()); }
    const std::shared_ptr<const Waveform>& waveform() const { return waveform_; }

    static void Describe(TypeBuilder<AudioClip>& type);

private:
    static bool Load(Asset& asset);

    // Starts as an empty waveform, not null, because `length` dereferences it unchecked.
    std::shared_ptr<const Waveform> waveform_ = std::make_shared<Waveform>();
};

} // namespace Engine
