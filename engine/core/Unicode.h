#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Conversions between UTF-8, the program's text form, and the others. Each malformed byte and each unpaired
/// surrogate becomes U+FFFD.
namespace Engine::Unicode {

std::u32string ToCodePoints(std::string_view text);
std::u16string ToUtf16(std::string_view text);
/// The units of `ToUtf16`, without building the text.
void ForEachUtf16Unit(std::string_view text, const std::function<void(char16_t)>& visit);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(std::u16string_view units);

bool IsValidUtf8(std::string_view text);
/// Letter by letter, the same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Whether the character is a letter, or a decimal digit, of any alphabet.
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);

} // namespace Engine::Unicode
