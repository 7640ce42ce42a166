#include "engine/reflect/Json.h"

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

namespace Engine {

Json ParseJson(std::string_view text) {
    // Copying and printing a value recurse, so its depth must be bounded.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > 128)
            throw FormatError("the values are nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        throw FormatError(std::string(reason.substr(reason.find("] ") + 2)));
    }
}

} // namespace Engine
