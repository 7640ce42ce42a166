/*
 * Decodes little-endian numbers, characters, decimals and length-prefixed text from a borrowed
 * span of bytes. Each read goes through Take, the one place that checks the bounds and moves the
 * position. Calls must therefore come in the order in which the values were written, since the
 * bytes carry no type marks. A read that throws FormatError has already consumed its bytes.
 */
#include "toolkit/foundation/serialization/BinaryReader.h"

#include "engine/core/Errors.h"
#include "engine/core/Unicode.h"

#include <fmt/format.h>

#include <bit>

namespace OrvantaTools {

std::span<const std::uint8_t> BinaryReader::Take(std::size_t count) {
    // Comparing with what remains, not with position_ + count, cannot overflow for a huge count.
    // The position stays put on failure.
    if (count > remaining())
        throw EndOfStreamError(fmt::format("{} bytes are wanted at offset {}, but the stream ends at {}",
                                           count, position_, size()));
    position_ += count;
    return bytes_.subspan(position_ - count, count);
}

template <class Unsigned>
Unsigned BinaryReader::ReadUnsigned() {
    Unsigned value = 0;
    // The first byte is the lowest: 39 05 00 00 gives 0x539, which is 1337.
    for (int shift = 0; const Unsigned byte : Take(sizeof value)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

bool BinaryReader::ReadBoolean() {
    return ReadByte() != 0;
}

std::uint8_t BinaryReader::ReadByte() {
    return Take(1).front();
}

char16_t BinaryReader::ReadChar() {
    const std::uint8_t first = ReadByte();
    std::string encoded(1, static_cast<char>(first));
    // The lead byte tells how many follow: e2 takes two more, so e2 82 ac is U+20AC. Stray
    // continuation bytes and four-byte forms come out incomplete here and fail the check below.
    const auto rest = Take(first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : 0);
    encoded.append(rest.begin(), rest.end());
    if (!Unicode::IsValidUtf8(encoded))
        throw FormatError("the bytes are not the UTF-8 form of one 16-bit character");
    return Unicode::ToUtf16(encoded).front();
}

Decimal BinaryReader::ReadDecimal() {
    // Braces evaluate their items from left to right, which keeps the words in stream order;
    // function arguments would not.
    Decimal value{ReadUnsigned<std::uint32_t>(), ReadUnsigned<std::uint32_t>(),
                  ReadUnsigned<std::uint32_t>()};
    const auto flags = ReadUnsigned<std::uint32_t>();
    value.scale = static_cast<std::uint8_t>(flags >> 16);
    value.negative = flags >> 31;
    // Only bits 16 to 23 and bit 31 may be set: 0x80020000 is scale 2, negative.
    if ((flags & 0x7f00ffff) != 0 || value.scale > Decimal::maxScale)
        throw FormatError("the bytes are not a decimal number");
    return value;
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(ReadUnsigned<std::uint64_t>());
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadUnsigned<std::uint32_t>());
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUnsigned<std::uint32_t>());
}

std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadUnsigned<std::uint64_t>());
}

std::size_t BinaryReader::ReadLength() {
    std::size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t byte = ReadByte();
        // Low groups come first: ac 02 is 44 + (2 << 7) = 300.
        length |= std::size_t{byte & 0x7fu} << shift;
        if (byte < 0x80)
            return length;
    }
    throw FormatError("the length of a text takes more than five bytes");
}

std::string BinaryReader::ReadString() {
    const auto bytes = Take(ReadLength());
    std::string text(bytes.begin(), bytes.end());
    return Unicode::IsValidUtf8(text) ? text : Unicode::ToUtf8(Unicode::ToCodePoints(text));
}

} // namespace OrvantaTools
