/*
 * Turns one described object into JSON text and back, with an asset written as its name and any
 * other target as an empty one. Overwrite reads twice, so a text that throws on the scratch object
 * never touches the real one.
 */
#include "engine/scene/PlainJson.h"

#include "engine/reflect/JsonCodec.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

namespace Engine::PlainJson {
namespace {

JsonCodec Codec() {
    return {
        .findTarget = [](const std::string& name, const TypeDescriptor& type) -> Object* {
            return name.empty() || !type.Is(TypeOf<Asset>()) ? nullptr : &Resources::Load(type, name);
        },
        .nameTarget =
            [](Object& target) {
                const auto* asset = dynamic_cast<const Asset*>(&target);
                return asset ? asset->name() : "";
            },
        .allowUnknownFields = true,
    };
}

} // namespace

std::string Write(const Value& object) {
    // The replace handler puts a substitute character for bytes that are not valid UTF-8, where
    // the default would throw.
    return Codec().Write(object).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Overwrite(const Value& object, std::string_view text) {
    const Json json = ParseJson(text);
    Codec().Read(object.type().Create(), json, object.type().name); // A scratch object takes any fault.
    Codec().Read(object, json, object.type().name);
}

} // namespace Engine::PlainJson
