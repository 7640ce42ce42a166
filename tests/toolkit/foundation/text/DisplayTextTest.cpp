/*
 * Pins the exact text in which amounts, percentages and durations are shown. The tests run tables
 * of inputs through the formatters and compare whole strings, so a change in rounding, suffix
 * choice or unit length fails at once.
 */
#include "toolkit/foundation/text/DisplayText.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>

namespace OrvantaTools::Utils {
namespace {

TEST(MoneyText, RoundsHalfToEvenAndAddsSuffixes) {
    // Suffixed text keeps four significant digits, so 1'234'567 gives 1.235M. The suffix is chosen
    // before rounding: 9999.6 becomes 10000 without one, and 999'950 stays in thousands as 1000K.
    // The large negative amount gets no suffix and shows the digits of its nearest float.
    const std::pair<double, std::string_view> cases[] = {
        {0.5, "0"},
        {1.5, "2"},
        {2.5, "2"},
        {9999.6, "10000"},
        {-123'456'789, "-123456792"},
        {10'000, "10K"},
        {12'345, "12.34K"},
        {99'995, "100K"},
        {123'456, "123.5K"},
        {999'949, "999.9K"},
        {999'950, "1000K"},
        {1'234'567, "1.235M"},
        {12'345'678, "12.35M"},
        {1e9, "1B"},
        {999'999'999'999, "1000B"},
        {1.5e15, "1.5aa"},
        {2e36, "2ai"},
        {2.5e50, "250TTTT"},
        {NAN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(ToStringWithSuffixes(amount), text) << amount;
    EXPECT_EQ(ToShownMoney(12345, true), "$12.34K");
    EXPECT_EQ(ToShownMoney(500, false), "500");
}

TEST(MoneyText, AmountsBeyondTheLastSuffixKeepIt) {
    EXPECT_EQ(ToStringWithSuffixes(1e51), "1000TTTT");
    EXPECT_EQ(ToStringWithSuffixes(1.5e55), "15000000TTTT");
    EXPECT_EQ(ToStringWithSuffixes(1e308), "1E+260TTTT");
}

TEST(NumberText, RoundsToDecimalPlaces) {
    const std::tuple<double, int, std::string_view> cases[] = {
        {2, 0, "2"},        {1.25, 1, "1.2"},    {1.35, 1, "1.4"},        {-0.2, 0, "0"},
        {1e15, 0, "1E+15"}, {1e-4, 9, "0.0001"}, {-1.5e-5, 9, "-1.5E-05"}};
    for (const auto& [amount, places, text] : cases)
        EXPECT_EQ(ToString(amount, places), text);
    EXPECT_THROW(ToString(1, 16), OutOfRangeError);
    EXPECT_THROW(ToString(1, -1), OutOfRangeError);
    // The percentage is cut, not rounded: the double 0.29 times 100 falls just below 29, while the
    // float product rounds to 29.
    EXPECT_EQ(ToShownPercents(0.29), "28%");
    EXPECT_EQ(ToShownPercents(0.29f), "29%");
}

TEST(DurationText, ShowsTheLargestUnits) {
    // A month has 30 days and a year 365, so 2'682'000 s is a month, a day and an hour. The words
    // stop at a zero unit after the largest, which is why 3605 s loses its 5 s.
    const std::tuple<float, std::string_view, std::string_view> cases[] = {
        {0, "0 s", "0:0"},
        {59.9f, "59 s", "0:59"},
        {60, "1 m", "1:0"},
        {-90, "-1 m -30 s", "-1:-30"},
        {3605, "1 h", "1:0:5"},
        {3660, "1 h 1 m", "1:1:0"},
        {3725, "1 h 2 m 5 s", "1:2:5"},
        {90'061, "1 d 1 h", "1:1:1:1"},
        {2'682'000, "1 m 1 d", "1:1:1:0:0"},
        {31'968'000, "1 y", "1:0:5:0:0:0"},
        {34'214'400, "1 y 1 m 1 d", "1:1:1:0:0:0"},
    };
    for (const auto& [seconds, words, colons] : cases) {
        EXPECT_EQ(ToShownTime(seconds), words);
        EXPECT_EQ(ToShownTimeShort(seconds), colons);
    }
}

} // namespace
} // namespace OrvantaTools::Utils
