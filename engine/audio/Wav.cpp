/*
 * Turns the bytes of a WAV file into 16-bit samples. The decoder finds the format chunk, checks
 * it, then finds the data chunk and copies its samples. Reads of fields and chunk bodies go
 * through one bounds-checked slice, so a truncated file ends in an error.
 */
#include "engine/audio/Wav.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string_view Slice(std::string_view bytes, std::size_t offset, std::size_t size) {
    // Compares by subtraction because `offset + size` could wrap around for huge values.
    if (offset > bytes.size() || size > bytes.size() - offset)
        throw FormatError("the WAV file is cut short");
    return bytes.substr(offset, size);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    // The lowest byte comes first: 0x44 0xAC gives 0x44 + 0xAC00 = 44100. At most four bytes fit
    // the result.
    for (int shift = 0; const unsigned char byte : Slice(bytes, offset, size)) {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    // The first chunk follows the 12 bytes of "RIFF", file size and "WAVE".
    for (std::size_t offset = 12; offset < file.size();) {
        const std::string_view body = Slice(file, offset + 8, LittleEndian(file, offset + 4, 4));
        if (file.substr(offset, 4) == name)
            return body;
        // Bodies are padded to an even size, so one of 5 bytes advances by 8 + 5 + 1 = 14.
        offset += 8 + body.size() + body.size() % 2;
    }
    throw FormatError(fmt::format("the WAV file has no \"{}\" chunk", name));
}

} // namespace

Waveform DecodeWav(std::string_view bytes) {
    if (!bytes.starts_with("RIFF") || Slice(bytes, 8, 4) != "WAVE")
        throw FormatError("not a WAV file");
    const std::string_view format = FindChunk(bytes, "fmt ");
    const bool isPcm16 = LittleEndian(format, 0, 2) == 1 && LittleEndian(format, 14, 2) == 16;
    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t sampleRate = LittleEndian(format, 4, 4);
    if (!isPcm16 || channels < 1 || channels > 2 || sampleRate < 8000 || sampleRate > 192'000)
        throw FormatError("a sound must be 16-bit PCM, mono or stereo, at 8 to 192 kHz");

    const std::string_view data = FindChunk(bytes, "data");
    Waveform sound{.sampleRate = static_cast<int>(sampleRate), .channels = static_cast<int>(channels)};
    // Drops an incomplete last frame: 10 bytes of stereo hold 10 / 4 = 2 whole frames, which is 4
    // samples.
    sound.samples.resize(data.size() / (2 * channels) * channels);
    // The narrowing cast restores the sign, so 0xFFFF becomes -1.
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
    return sound;
}

} // namespace Engine
