/*
 * Appends values to one growing byte buffer in the layout that BinaryReader expects. Integers and
 * the bit patterns of floating-point numbers go through WriteUnsigned, which splits them into
 * single bytes. Arguments that the reader would refuse are rejected before anything is appended,
 * so a failed call leaves the buffer as it was.
 */
#include "toolkit/foundation/serialization/BinaryWriter.h"

#include "engine/core/Errors.h"
#include "engine/core/Unicode.h"

#include <bit>

namespace OrvantaTools {

template <class Unsigned>
void BinaryWriter::WriteUnsigned(Unsigned value) {
    // The cast keeps the low eight bits of each shift, so a 32-bit 300 becomes 2c 01 00 00.
    for (std::size_t i = 0; i < sizeof value; ++i)
        WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteBoolean(bool value) {
    WriteByte(value ? 1 : 0);
}

void BinaryWriter::WriteByte(std::uint8_t value) {
    bytes_.push_back(value);
}

void BinaryWriter::WriteChar(char16_t value) {
    // UTF-8 has no form for a lone surrogate.
    if (value >= 0xd800 && value <= 0xdfff)
        throw ArgumentError("half a surrogate pair cannot be written as a character");
    for (const char byte : Unicode::ToUtf8(std::u16string_view(&value, 1)))
        WriteByte(byte);
}

void BinaryWriter::WriteDecimal(Decimal value) {
    if (value.scale > Decimal::maxScale)
        throw ArgumentError("the scale of a decimal number is at most 28");
    // Scale 2 with a minus sign gives 0x80020000.
    const std::uint32_t flags = std::uint32_t{value.scale} << 16 | std::uint32_t{value.negative} << 31;
    for (const std::uint32_t word : {value.low, value.middle, value.high, flags})
        WriteUnsigned(word);
}

void BinaryWriter::WriteDouble(double value) {
    WriteUnsigned(std::bit_cast<std::uint64_t>(value));
}

void BinaryWriter::WriteFloat(float value) {
    WriteUnsigned(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    WriteUnsigned(static_cast<std::uint32_t>(value));
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    WriteUnsigned(static_cast<std::uint64_t>(value));
}

void BinaryWriter::WriteString(std::string_view value) {
    std::size_t length = value.size();
    // A length of 200 is written as c8 01: the low seven bits with the high bit set, then the
    // remaining 1. Lengths below 128 take one byte.
    for (; length >= 0x80; length >>= 7)
        WriteByte(static_cast<std::uint8_t>(length | 0x80));
    WriteByte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

} // namespace OrvantaTools
