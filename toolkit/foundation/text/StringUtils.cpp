#include "toolkit/foundation/text/StringUtils.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"
#include "engine/core/Unicode.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

namespace OrvantaTools::StringUtils {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view blanks = " \t\n\v\f\r";

PerRun<std::string> sb;

/// Kept between calls, so that comparing many texts of similar length allocates nothing.
struct DistanceBuffers {
    std::u16string from;
    std::u16string to;
    std::vector<int> d; ///< The latest row of the grid of distances.
};
PerRun<DistanceBuffers> distanceBuffers;

void AssignUtf16(std::u16string& units, std::string_view text) {
    units.clear();
    Unicode::ForEachUtf16Unit(text, [&](char16_t unit) { units += unit; });
}

bool IsAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::string_view TrimEnd(std::string_view text, std::string_view unwanted) {
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

std::string_view Trim(std::string_view text, std::string_view unwanted) {
    return TrimEnd(text.substr(std::min(text.find_first_not_of(unwanted), text.size())), unwanted);
}

/// Takes `affix` off the front of `text`, or else off its end.
bool TakeAffix(std::string_view& text, std::string_view affix) {
    if (text.starts_with(affix))
        text.remove_prefix(affix.size());
    else if (text.ends_with(affix))
        text.remove_suffix(affix.size());
    else
        return false;
    text = Trim(text, blanks);
    return true;
}

template <class Text>
Text ReplaceAll(Text text, const Text& old, const Text& replacement) {
    for (auto at = text.find(old); at != npos; at = text.find(old, at + replacement.size()))
        text.replace(at, old.size(), replacement);
    return text;
}

/// The number that `text` spells from its first character to its last.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text, auto... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <class Real>
bool ParseReal(std::string_view str, Real& result) {
    result = 0;
    const std::string pointed = ReplaceAll<std::string>(std::string(str), ",", ".");
    std::string_view text = Trim(pointed, blanks);

    const bool currencyOutside = TakeAffix(text, "¤");
    const bool bracketed = text.starts_with('(') && text.ends_with(')');
    if (bracketed)
        text = Trim(text.substr(1, text.size() - 2), blanks);
    const bool negative = bracketed || TakeAffix(text, "-");
    if (!negative)
        TakeAffix(text, "+");
    if (!currencyOutside)
        TakeAffix(text, "¤");

    // The library would also take a second sign, "inf" and "nan".
    if (text.empty() || !(IsAsciiDigit(text.front()) || text.front() == '.'))
        return false;
    // Read wider than the result, so that a number too small for it becomes 0 rather than an error.
    const auto wide = ParseWhole<long double>(text);
    if (!wide || !std::isfinite(static_cast<Real>(*wide)))
        return false;
    result = ParseWhole<Real>(text).value_or(0) * (negative ? -1 : 1);
    return true;
}

std::u16string CharacterOfEscape(std::u16string_view escape) {
    const auto codePoint = ParseWhole<std::uint32_t>(Unicode::ToUtf8(escape.substr(2)), 16);
    if (!codePoint || *codePoint > 0x10ffff || (*codePoint >= 0xd800 && *codePoint <= 0xdfff))
        throw FormatError(fmt::format("\"{}\" names no character", Unicode::ToUtf8(escape)));
    return Unicode::ToUtf16(Unicode::ToUtf8(std::u32string(1, *codePoint)));
}

} // namespace

std::string& InitStringBuilder() {
    sb->clear();
    return *sb;
}

bool IsNullOrEmpty(OptionalText str) {
    return !str || str->empty();
}

int LengthSafe(OptionalText s) {
    int length = 0;
    Unicode::ForEachUtf16Unit(s.value_or(""), [&](char16_t) { ++length; });
    return length;
}

std::string ToPrintable(OptionalText str, std::string_view whenNullOrEmpty) {
    return std::string(IsNullOrEmpty(str) ? whenNullOrEmpty : *str);
}

char16_t GetCharSafe(OptionalText text, int ind) {
    const std::u16string units = Unicode::ToUtf16(text.value_or(""));
    return ind >= 0 && ind < std::ssize(units) ? units[ind] : u'\0';
}

std::string ClampLength(std::string_view str, int maxChars) {
    if (maxChars < 0)
        throw OutOfRangeError(fmt::format("a text cannot be cut to {} characters", maxChars));
    return Unicode::ToUtf8(Unicode::ToUtf16(str).substr(0, maxChars));
}

std::optional<std::string> WithMaxLength(OptionalText s, int maxLength) {
    std::string clamped = ClampLength(s.value_or(""), maxLength);
    return s ? std::optional(std::move(clamped)) : std::nullopt;
}

bool IsLetter(char16_t ch) {
    return Unicode::IsLetter(ch);
}

bool IsDigit(char16_t ch) {
    return Unicode::IsDigit(ch);
}

bool IsLetterOrDigit(char16_t ch) {
    return IsLetter(ch) || IsDigit(ch);
}

int DigitsCount(OptionalText s) {
    return static_cast<int>(std::ranges::count_if(s.value_or(""), IsAsciiDigit));
}

int LowerCaseLettersCount(OptionalText s) {
    return static_cast<int>(
        std::ranges::count_if(s.value_or(""), [](char ch) { return ch >= 'a' && ch <= 'z'; }));
}

bool HasDigits(OptionalText s) {
    return DigitsCount(s) > 0;
}

std::string RemoveDigits(std::string s) {
    std::erase_if(s, IsAsciiDigit);
    return s;
}

std::string Repeat(std::string_view s, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += s;
    return repeated;
}

std::string If(std::string_view str, bool condition) {
    return std::string(condition ? str : "");
}

int Count(std::string_view s, std::string_view str) {
    if (str.empty())
        return LengthSafe(s);
    int count = 0;
    for (auto at = s.find(str); at != npos; at = s.find(str, at + 1))
        ++count;
    return count;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    return Trim(text, blanks);
}

std::string Replace(std::string text, const std::string& old, const std::string& replacement) {
    if (old.empty())
        throw ArgumentError("the text to replace is empty");
    return ReplaceAll(std::move(text), old, replacement);
}

std::string FirstLine(std::string_view s) {
    return std::string(s.substr(0, s.find('\n')));
}

std::string ToLf(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::string ToCrLf(std::string_view text) {
    return WithLineEndings(text, OSLineEnding);
}

std::string WithLineEndings(std::string_view text, std::string_view lineEndings) {
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines)
        line = TrimEnd(line, "\r");
    return fmt::format("{}", fmt::join(lines, lineEndings));
}

std::string GetLineWithCharInd(std::string_view s, int characterInd) {
    const std::u16string units = Unicode::ToUtf16(s);
    if (characterInd < 0 || characterInd >= std::ssize(units))
        throw OutOfRangeError(fmt::format("the text has no character {}", characterInd));
    if (units[characterInd] == u'\n')
        return "";
    const std::string fromLineStart = Unicode::ToUtf8(units.substr(units.rfind(u'\n', characterInd) + 1));
    return std::string(Trim(FirstLine(fromLineStart), "\r"));
}

std::optional<std::string> GetLineWith(std::string_view s, std::string_view text) {
    const auto at = s.find(text);
    if (at == npos || s.empty())
        return std::nullopt;
    return GetLineWithCharInd(s, LengthSafe(s.substr(0, at)));
}

std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine) {
    return ReplaceLineWith(s, text, [&](const std::string&) { return std::string(replacingLine); });
}

std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replacingLine) {
    const std::optional<std::string> line = GetLineWith(s, text);
    if (IsNullOrEmpty(line))
        throw ArgumentError(fmt::format("no line holds \"{}\"", text));
    return ReplaceAll(std::string(s), *line, replacingLine(*line));
}

std::string WithUTF32Support(std::string_view str) {
    std::u16string text = Unicode::ToUtf16(str);
    for (auto at = text.find(u"0x"); at != npos && at + 3 < text.size(); at = text.find(u"0x")) {
        const auto start = text.begin() + static_cast<std::ptrdiff_t>(at);
        const std::u16string escape(start, std::find_if_not(start + 3, text.end(), IsLetterOrDigit));
        text = ReplaceAll(text, escape, CharacterOfEscape(escape));
    }
    return Unicode::ToUtf8(text);
}

void CopyToClipboard(const std::string& text) {
    Platform::current().shell().setClipboardText(text);
}

std::optional<std::string> PasteFromClipboard() {
    return Platform::current().shell().clipboardText();
}

bool TryParse(std::string_view str, float& result) {
    return ParseReal(str, result);
}

bool TryParse(std::string_view str, double& result) {
    return ParseReal(str, result);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text, blanks);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseWhole<int>(text);
}

bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion) {
    const auto partsOf = [](std::string_view version) {
        return Split(version.substr(0, version.find("-preview")), '.');
    };
    const auto minParts = partsOf(minVersion);
    const auto checkedParts = partsOf(checkedVersion);
    for (std::size_t i = 0; i < minParts.size(); ++i) {
        if (i == checkedParts.size())
            return false;
        const std::optional<int> min = ParseInt(minParts[i]);
        const std::optional<int> checked = ParseInt(checkedParts[i]);
        if (!min || !checked)
            throw FormatError(fmt::format("cant parse verisons: {} or {}", minVersion, checkedVersion));
        if (checked != min)
            return checked > min;
    }
    return true;
}

int LevenshteinDistance(std::string_view s, std::string_view t) {
    auto& [from, to, row] = *distanceBuffers;
    AssignUtf16(from, s);
    AssignUtf16(to, t);
    row.resize(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char16_t unit : from) {
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const int replaced = std::exchange(diagonal, row[j]) + (unit != to[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, replaced});
        }
    }
    return row.back();
}

} // namespace OrvantaTools::StringUtils
