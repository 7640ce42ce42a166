#pragma once

#include "engine/platform/AudioOutput.h"

#include <string_view>

namespace Engine {

/// Decodes a WAV file of 16-bit PCM, mono or stereo. Anything else is a `FormatError`.
Waveform DecodeWav(std::string_view bytes);

} // namespace Engine
