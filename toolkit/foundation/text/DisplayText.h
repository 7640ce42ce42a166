#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <string>

// The short texts in which the player sees amounts and durations. They are the same in every language.
namespace OrvantaTools::Utils {

/// Rounds, halves to even, and prints up to 15 digits without trailing zeros. `OutOfRangeError` unless
/// `decimalPlaces` is from 0 to 15.
std::string ToString(double amount, int decimalPlaces);

/// A whole number below 10000; from there on four digits and a suffix for the thousands: "12.34K", "1.5M".
/// Amounts beyond the last suffix keep that one.
std::string ToStringWithSuffixes(double value);
std::string ToShownMoney(double amount, bool dollarSign);

/// A year has 365 days and a month 30. A negative duration has negative parts.
struct TimeParts {
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

TimeParts SplitTime(float seconds);
/// Up to three units, from the largest that is not zero: "1 h 2 m 5 s".
std::string ToShownTime(float seconds);
/// From the largest unit that is not zero, at least minutes and seconds: "1:2:5".
std::string ToShownTimeShort(float seconds);

/// `coef` as whole percents, cut towards zero: "50%".
std::string ToShownPercents(float coef);
std::string ToShownPercents(double coef);

} // namespace OrvantaTools::Utils
