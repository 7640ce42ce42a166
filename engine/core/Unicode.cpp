/*
 * Converts text between UTF-8, UTF-16 and code points, and maps or classifies characters with
 * utf8proc. Everything that reads UTF-8 goes through `TakeCharacter`, which reports malformed
 * input as -1 and leaves the caller to substitute U+FFFD or reject the text. Everything that
 * writes UTF-8 ends in the code point overload of `ToUtf8`.
 */
#include "engine/core/Unicode.h"

#include <utf8proc.h>

namespace Engine::Unicode {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr char32_t firstHighSurrogate = 0xd800, firstLowSurrogate = 0xdc00, firstAstral = 0x10000;

/// Takes the first character off `text`; -1, taking one byte, when that is malformed.
int TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         std::ssize(text), &character);
    // At least one byte is taken even on failure, so the loops that run until `text` is empty come
    // to an end.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : -1;
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    // Each code point maps to exactly one other, so a case change that needs several characters
    // cannot be expressed here. The length in bytes may still change.
    std::u32string characters = ToCodePoints(text);
    for (char32_t& character : characters)
        character = map(static_cast<utf8proc_int32_t>(character));
    return ToUtf8(characters);
}

} // namespace

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const int character = TakeCharacter(text);
        result += character < 0 ? replacement : static_cast<char32_t>(character);
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    ForEachUtf16Unit(text, [&](char16_t unit) { result += unit; });
    return result;
}

void ForEachUtf16Unit(std::string_view text, const std::function<void(char16_t)>& visit) {
    while (!text.empty()) {
        const int taken = TakeCharacter(text);
        const char32_t character = taken < 0 ? replacement : static_cast<char32_t>(taken);
        if (character < firstAstral) {
            visit(static_cast<char16_t>(character));
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D, and the low ten
            // bits, 0x200, give 0xDE00. The second unit can skip the subtraction because 0x10000
            // has no low bits set.
            visit(static_cast<char16_t>(firstHighSurrogate + ((character - firstAstral) >> 10)));
            visit(static_cast<char16_t>(firstLowSurrogate + (character & 0x3ff)));
        }
    }
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t codePoint : codePoints) {
        const auto character = static_cast<utf8proc_int32_t>(codePoint);
        utf8proc_uint8_t bytes[4];
        // Surrogates are not valid code points, so this check is also what replaces the unpaired
        // ones that the UTF-16 overload passes on.
        const auto length =
            utf8proc_encode_char(utf8proc_codepoint_valid(character) ? character : replacement, bytes);
        result.append(bytes, bytes + length);
    }
    return result;
}

std::string ToUtf8(std::u16string_view units) {
    std::u32string characters;
    for (const char16_t unit : units) {
        // A low surrogate joins only a high one directly before it: 0xD83D then 0xDE00 becomes
        // 0x10000 + 0xF400 + 0x200 = U+1F600. The joined value is no longer a surrogate, so a
        // second low one stays unpaired.
        const bool completesPair = (unit & ~0x3ff) == firstLowSurrogate && !characters.empty() &&
                                   (characters.back() & ~0x3ff) == firstHighSurrogate;
        if (completesPair)
            characters.back() = firstAstral + ((characters.back() & 0x3ff) << 10) + (unit & 0x3ff);
        else
            characters += unit;
    }
    return ToUtf8(characters);
}

bool IsValidUtf8(std::string_view text) {
    // Testing for -1 rather than for U+FFFD lets a text that really contains U+FFFD pass. Empty
    // text is valid.
    while (!text.empty())
        if (TakeCharacter(text) < 0)
            return false;
    return true;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

bool IsLetter(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Relies on utf8proc numbering its letter categories consecutively, from uppercase (LU) to
    // other letters (LO). Combining marks fall outside the range.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_ND;
}

} // namespace Engine::Unicode
