/*
 * Pins hash results to fixed numbers, so that a change to the algorithm shows up as a failure.
 */
#include "toolkit/foundation/math/Hash.h"

#include <gmock/gmock.h>

namespace OrvantaTools::Utils {
namespace {

TEST(Hash, KeepsTheValuesThatSavesDependOn) {
    using namespace std::string_literals;
    // Text is hashed up to its first null character, so "abc\0def" equals "abc"; the s suffix
    // keeps the part behind the null in the input. An empty list hashes like a missing value.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {ToHash(false), 1902642120175},
        {ToHash(true), 1902642126300},
        {ToHash(-1), 1902642122238},
        {ToHash(std::int64_t{12354}), 1902633484333},
        {ToHash(1, 2), 3872609604712005},
        {ToHash(1, 2, {3}), 7981098701904078244},
        {ToHash(""), 371857150},
        {ToHash("abc"), 1099313834},
        {ToHash("abc\0def"s), 1099313834},
        {ToHash("xyz"s), -372661037},
        {ToHash(std::nullopt), 925549877},
        {ToHash(std::vector<int>{}, std::identity()), 925549877},
        {ToHash(std::vector{1, 2, 3}, std::identity()), 5881632731247062372},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Hash, CountsACharacterBeyondTheBasicPlaneAsTwoUnits) {
    // The character is the UTF-16 pair d83d, de00. Each unit goes into its own accumulator, both
    // starting at 5381, and the sum wraps in 32 bits.
    constexpr std::uint32_t first = (5381 * 33) ^ 0xd83d, second = (5381 * 33) ^ 0xde00;
    EXPECT_EQ(ToHash("\U0001F600"), static_cast<std::int32_t>(first + second * 1566083941u));
}

} // namespace
} // namespace OrvantaTools::Utils
