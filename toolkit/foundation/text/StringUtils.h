#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8, but a "character" here, in every length and position, is one UTF-16 unit.
namespace OrvantaTools::StringUtils {

/// A text that may be absent.
using OptionalText = std::optional<std::string_view>;

inline constexpr std::string_view OSLineEnding = "\r\n";

/// The one shared text builder, emptied. Finish with it before the next caller asks for it.
std::string& InitStringBuilder();

bool IsNullOrEmpty(OptionalText str);
int LengthSafe(OptionalText s);
std::string ToPrintable(OptionalText str, std::string_view whenNullOrEmpty = "NullOrEmpty");
/// The character at `ind`, or 0 when there is none.
char16_t GetCharSafe(OptionalText text, int ind);

/// At most the first `maxChars` characters; `OutOfRangeError` when that is negative.
std::string ClampLength(std::string_view str, int maxChars);
/// `ClampLength` that leaves an absent text absent.
std::optional<std::string> WithMaxLength(OptionalText s, int maxLength);

/// Letters and decimal digits of any alphabet.
bool IsLetter(char16_t ch);
bool IsDigit(char16_t ch);
bool IsLetterOrDigit(char16_t ch);

/// These four know only 0 to 9 and a to z.
int DigitsCount(OptionalText s);
int LowerCaseLettersCount(OptionalText s);
bool HasDigits(OptionalText s);
std::string RemoveDigits(std::string s);

std::string Repeat(std::string_view s, int count);
/// `str` when `condition` holds, else the empty text.
std::string If(std::string_view str, bool condition);
/// How often `str` occurs in `s`, overlaps included.
int Count(std::string_view s, std::string_view str);
/// The parts of `text` between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// `text` without the white space at its ends.
std::string_view Trim(std::string_view text);
/// Replaces every occurrence of `old`, from left to right; `ArgumentError` when that is empty.
std::string Replace(std::string text, const std::string& old, const std::string& replacement);

std::string FirstLine(std::string_view s);
/// Removes every carriage return, wherever it stands.
std::string ToLf(std::string text);
std::string ToCrLf(std::string_view text);
std::string WithLineEndings(std::string_view text, std::string_view lineEndings);
/// The line that holds that character, without its line end; `OutOfRangeError` when there is no such
/// character.
std::string GetLineWithCharInd(std::string_view s, int characterInd);
/// The line in which `text` first occurs.
std::optional<std::string> GetLineWith(std::string_view s, std::string_view text);
/// Replaces every occurrence of the line that `GetLineWith` finds; `ArgumentError` when it finds none.
std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine);
std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replacingLine);

/// Replaces escapes such as 0x1F600 by the characters they name; `FormatError` when one names none.
std::string WithUTF32Support(std::string_view str);

void CopyToClipboard(const std::string& text);
/// Nothing when the clipboard offers no text.
std::optional<std::string> PasteFromClipboard();

/// Reads a finite number with a decimal point or comma. Blanks around it, a sign before or after it, brackets
/// for a negative one, an exponent and the currency sign are allowed. On failure `result` becomes 0.
bool TryParse(std::string_view str, float& result);
bool TryParse(std::string_view str, double& result);
/// A decimal 32-bit integer, which may have a sign and blanks around it; nothing for any other text.
std::optional<int> ParseInt(std::string_view text);

/// Whether `checkedVersion` is at least `minVersion`, ignoring "-preview" and what follows it. One with fewer
/// parts is lower. `FormatError` when a part that it comes to is not an integer.
bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion);

/// The fewest insertions, removals and replacements of a character that turn `s` into `t`.
int LevenshteinDistance(std::string_view s, std::string_view t);

} // namespace OrvantaTools::StringUtils
