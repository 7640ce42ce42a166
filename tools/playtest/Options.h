#pragma once

#include "engine/core/Math.h"
#include "tools/playtest/Arguments.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Playtest {

struct Options {
    static constexpr std::string_view usage =
        "usage: playtest [--data DIR] [--content DIR] [--size WxH] [--seed N] [SCRIPT]";

    std::filesystem::path data;    ///< The data folder; empty for a fresh one.
    std::filesystem::path content; ///< Its files replace those of the real content.
    Vector2Int size{540, 960};
    std::uint64_t seed = 1;
    std::filesystem::path script; ///< Empty for standard input.

    /// Reads the command line, without the program's name. Throws `CommandError`.
    static Options Parse(std::span<const std::string> words);
};

} // namespace Playtest
