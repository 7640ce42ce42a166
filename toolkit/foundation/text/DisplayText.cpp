#include "toolkit/foundation/text/DisplayText.h"

#include "engine/core/Errors.h"
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace OrvantaTools::Utils {
namespace {

constexpr std::array<std::string_view, 16> suffixes = {"K",  "M",  "B",  "T",  "aa", "ab",   "ac",   "ad",
                                                       "ae", "af", "ag", "ai", "ak", "MTTT", "BTTT", "TTTT"};

struct Unit {
    int count;
    char letter;
};

/// The first unit, and those after it up to the first that is zero.
std::string JoinUnits(Unit first, std::initializer_list<Unit> smaller) {
    std::string text = fmt::format("{} {}", first.count, first.letter);
    for (const Unit unit : smaller) {
        if (unit.count == 0)
            break;
        text += fmt::format(" {} {}", unit.count, unit.letter);
    }
    return text;
}

} // namespace

std::string ToString(double amount, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 15)
        throw OutOfRangeError(fmt::format("cannot round to {} decimal places", decimalPlaces));
    if (std::isnan(amount))
        return "NaN";
    if (std::isinf(amount))
        return amount > 0 ? "Infinity" : "-Infinity";
    if (std::abs(amount) < 1e16) {
        const double scale = std::pow(10, decimalPlaces);
        amount = RoundHalfToEven(amount * scale) / scale;
    }
    return amount == 0 ? "0" : fmt::format("{:.15G}", amount); // Never "-0".
}

std::string ToStringWithSuffixes(double value) {
    if (!std::isfinite(value))
        return ToString(value, 0);
    if (value < 10'000)
        return std::to_string(Engine::RoundToInt(static_cast<float>(value)));
    const int exponent = static_cast<int>(std::log10(value));
    const int thousands = std::min<int>(exponent / 3, suffixes.size());
    const int decimals = std::max(3 - (exponent - thousands * 3), 0);
    return ToString(value / std::pow(10, thousands * 3), decimals).append(suffixes[thousands - 1]);
}

std::string ToShownMoney(double amount, bool dollarSign) {
    return (dollarSign ? "$" : "") + ToStringWithSuffixes(amount);
}

TimeParts SplitTime(float seconds) {
    const auto take = [&seconds](float unit) {
        const int count = SaturatingCast(seconds / unit);
        seconds -= static_cast<float>(count) * unit;
        return count;
    };
    return {take(31'536'000), take(2'592'000), take(86'400), take(3'600), take(60), take(1)};
}

std::string ToShownTime(float seconds) {
    const TimeParts time = SplitTime(seconds);
    if (time.years != 0)
        return JoinUnits({time.years, 'y'}, {{time.months, 'm'}, {time.days, 'd'}});
    if (time.months != 0)
        return JoinUnits({time.months, 'm'}, {{time.days, 'd'}});
    if (time.days != 0)
        return JoinUnits({time.days, 'd'}, {{time.hours, 'h'}});
    if (time.hours != 0)
        return JoinUnits({time.hours, 'h'}, {{time.minutes, 'm'}, {time.seconds, 's'}});
    if (time.minutes != 0)
        return JoinUnits({time.minutes, 'm'}, {{time.seconds, 's'}});
    return JoinUnits({time.seconds, 's'}, {});
}

std::string ToShownTimeShort(float seconds) {
    const TimeParts time = SplitTime(seconds);
    const std::array parts = {time.years, time.months, time.days, time.hours, time.minutes, time.seconds};
    const auto first = std::find_if(parts.begin(), parts.end() - 2, [](int part) { return part != 0; });
    return fmt::format("{}", fmt::join(first, parts.end(), ":"));
}

std::string ToShownPercents(float coef) {
    return fmt::format("{}%", SaturatingCast(coef * 100));
}

std::string ToShownPercents(double coef) {
    return fmt::format("{}%", SaturatingCast(coef * 100));
}

} // namespace OrvantaTools::Utils
