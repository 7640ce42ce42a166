/*
 * Decodes a tiny stereo sound kept in a string, first whole, then cut short at each length and
 * with single bytes damaged.
 */
#include "engine/audio/Wav.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace std::string_literals;

// The unknown chunk has an odd length and a filler byte, which the reader must skip too. The s
// suffix keeps the zero bytes, at which a plain literal would end.
const std::string stereo = "RIFF\0\0\0\0WAVE"
                           "note\3\0\0\0odd\0"
                           "fmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\0\0\0\4\0\x10\0"
                           "data\4\0\0\0\1\2\xff\xff"s;

TEST(Wav, ReadsSamplesPastChunksThatItDoesNotKnow) {
    const Waveform sound = DecodeWav(stereo);
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.sampleRate, 8000);
    // Samples are signed 16-bit with the low byte first: 1, 2 gives 0x0201 and ff, ff gives -1.
    EXPECT_THAT(sound.samples, testing::ElementsAre(0x0201, -1));
}

TEST(Wav, RefusesEveryTruncationAndImpossibleFormats) {
    for (std::size_t size = 0; size < stereo.size(); ++size)
        EXPECT_THROW(DecodeWav(stereo.substr(0, size)), FormatError) << size;

    const std::pair<std::size_t, char> damages[] = {{32, 3}, {34, 0}, {37, 0}, {46, 8}, {55, '\xff'}};
    for (const auto& [offset, byte] : damages)
        EXPECT_THROW(DecodeWav(std::string(stereo).replace(offset, 1, 1, byte)), FormatError) << offset;
}

} // namespace
} // namespace Engine
