#pragma once

#include "toolkit/foundation/sequences/Sequence.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// The program's one 64-bit hash. It is the same on every device and in every run, and saves and level choice
// depend on that: its values must never change.
namespace OrvantaTools::Utils {

inline constexpr std::int64_t startHashSalt = 925549877;

std::int64_t ToHash(std::int64_t val);
std::int64_t ToHash(int val);
std::int64_t ToHash(bool val);
std::int64_t ToHash(std::int64_t val1, std::int64_t val2, std::span<const std::int64_t> vals = {});
std::int64_t ToHash(std::int64_t val1, std::int64_t val2, std::initializer_list<std::int64_t> vals);

/// A 32-bit hash of the text's UTF-16 units up to the first zero one; the salt for an absent text.
std::int64_t ToHash(std::optional<std::string_view> val);
std::int64_t ToHash(const char* val);

/// The salt for an empty sequence.
std::int64_t ToHash(Sequence auto&& items, auto itemToHash) {
    std::int64_t hash = startHashSalt;
    for (auto&& item : items)
        hash = ToHash(hash, std::int64_t{Call(itemToHash, item)});
    return hash;
}

} // namespace OrvantaTools::Utils
