/*
 * Folds integers, flags and texts into 64-bit hashes. Integers go through `Mix` one after another,
 * starting from the salt, so their order matters; a present text is hashed in two 32-bit lanes
 * instead.
 */
#include "toolkit/foundation/math/Hash.h"

#include "engine/core/Unicode.h"

#include <numeric>

namespace OrvantaTools::Utils {
namespace {

std::int64_t Mix(std::int64_t hash, std::int64_t value) {
    // Unsigned arithmetic lets the overflow wrap. The shift below works on the signed product and
    // copies its sign bit; an unsigned shift would change the hashes of negative products.
    const auto sum = static_cast<std::uint64_t>(hash) + static_cast<std::uint64_t>(value);
    const auto product = static_cast<std::int64_t>(sum * 2049);
    return product ^ (product >> 7);
}

} // namespace

std::int64_t ToHash(std::int64_t val) {
    return Mix(startHashSalt, val);
}

std::int64_t ToHash(int val) {
    return ToHash(std::int64_t{val});
}

std::int64_t ToHash(bool val) {
    return ToHash(val ? 1 : 0);
}

std::int64_t ToHash(std::int64_t val1, std::int64_t val2, std::span<const std::int64_t> vals) {
    // For a, b and {c} this is Mix(Mix(Mix(salt, a), b), c).
    return std::accumulate(vals.begin(), vals.end(), Mix(ToHash(val1), val2), Mix);
}

std::int64_t ToHash(std::int64_t val1, std::int64_t val2, std::initializer_list<std::int64_t> vals) {
    return ToHash(val1, val2, std::span(vals));
}

std::int64_t ToHash(std::optional<std::string_view> val) {
    if (!val)
        return startHashSalt;
    std::uint32_t lanes[] = {5381, 5381};
    int lane = 0;
    // Units alternate between the lanes: of "abc", a and c go to the first and b to the second.
    Unicode::ForEachUtf16Unit(val->substr(0, val->find('\0')), [&](char16_t unit) {
        lanes[lane] = (lanes[lane] * 33) ^ unit;
        lane = 1 - lane;
    });
    // The sum wraps at 32 bits and is then sign-extended, so the result can be negative.
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

std::int64_t ToHash(const char* val) {
    return val ? ToHash(std::string_view(val)) : startHashSalt;
}

} // namespace OrvantaTools::Utils
