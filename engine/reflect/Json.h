#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Engine {

/// A JSON value whose objects keep the order of their members.
using Json = nlohmann::ordered_json;

/// Throws `FormatError`, naming the line and column, for a text that is malformed or absurdly deep.
Json ParseJson(std::string_view text);

} // namespace Engine
