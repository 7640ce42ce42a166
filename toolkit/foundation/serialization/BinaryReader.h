#pragma once

#include "toolkit/foundation/serialization/Decimal.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace OrvantaTools {

/// Reads what `BinaryWriter` writes, from bytes that must outlive it. It trusts none of them: a value that
/// would run past their end throws `EndOfStreamError`, and one that is malformed `FormatError`.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    explicit BinaryReader(std::vector<std::uint8_t>&&) = delete;

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return size() - position_; }

    /// Any byte but zero is true.
    bool ReadBoolean();
    std::uint8_t ReadByte();
    char16_t ReadChar();
    Decimal ReadDecimal();
    double ReadDouble();
    float ReadFloat();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    /// Bytes that are not UTF-8 become U+FFFD.
    std::string ReadString();

private:
    std::span<const std::uint8_t> Take(std::size_t count);
    template <class Unsigned>
    Unsigned ReadUnsigned();
    std::size_t ReadLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace OrvantaTools
