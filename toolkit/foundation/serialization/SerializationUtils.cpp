/*
 * Encodes bytes as Base64 and decodes them again. Both directions shift input into a 32-bit
 * accumulator and count in `pending` the bits not yet given out; older bits may fall off the top,
 * since only the pending ones are used.
 */
#include "toolkit/foundation/serialization/SerializationUtils.h"

namespace OrvantaTools::SerializationUtils {
namespace {
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

std::string EncodeToString(const Bytes& encodedBytes) {
    std::string text;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : encodedBytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6)
            text += alphabet[bits >> (pending - 6) & 63];
    }
    // Left-over bits are padded with zeros on the right. The single byte 77 gives 19 and then 16,
    // so "TQ==".
    if (pending > 0)
        text += alphabet[bits << (6 - pending) & 63];
    // The outer remainder turns 4 into 0 when the text is already complete.
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> EncodeToString(const std::optional<Bytes>& encodedBytes) {
    return encodedBytes ? std::optional(EncodeToString(*encodedBytes)) : std::nullopt;
}

std::optional<Bytes> DecodeFromString(std::optional<std::string_view> encodedString) {
    // Tested before blanks are removed: a text of blanks alone yields present but empty bytes.
    if (!encodedString || encodedString->empty())
        return std::nullopt;
    std::string text(*encodedString);
    std::erase_if(text, [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; });
    if (text.size() % 4 != 0)
        throw FormatError("not Base64: the length is no multiple of four");
    // At most two padding signs are dropped. Any other one stays and fails the alphabet lookup
    // below.
    text.resize(text.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));

    Bytes bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char ch : text) {
        const std::size_t digit = alphabet.find(ch);
        if (digit == std::string_view::npos)
            throw FormatError("not Base64: a character is outside the alphabet or padding is misplaced");
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        // Fewer than eight bits remain after each digit, and those left at the end are dropped
        // without a check.
        if ((pending += 6) >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

} // namespace OrvantaTools::SerializationUtils
