#pragma once

#include "toolkit/foundation/serialization/Decimal.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace OrvantaTools {

using Bytes = std::vector<std::uint8_t>;

/// Collects values as bytes, numbers least significant byte first. `BinaryReader` reads them back.
class BinaryWriter {
public:
    const Bytes& bytes() const { return bytes_; }

    void WriteBoolean(bool value);
    void WriteByte(std::uint8_t value);
    /// One to three bytes of UTF-8; `ArgumentError` for half a surrogate pair.
    void WriteChar(char16_t value);
    /// The magnitude from its low word up, then a word with the scale in bits 16 to 23 and the sign in
    /// bit 31.
    void WriteDecimal(Decimal value);
    void WriteDouble(double value);
    void WriteFloat(float value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    /// The number of bytes, seven bits to a byte with the high bit saying that more follow; then the text.
    void WriteString(std::string_view value);

private:
    template <class Unsigned>
    void WriteUnsigned(Unsigned value);

    Bytes bytes_;
};

} // namespace OrvantaTools
