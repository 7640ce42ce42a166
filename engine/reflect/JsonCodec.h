#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/Value.h"

#include <functional>
#include <string>

namespace Engine {

/// Reads and writes any described type as JSON: an object of its serialized fields, an array for a list, a
/// name for an enumeration, null for an absent optional or reference, and a text for a reference.
struct JsonCodec {
    /// Gives the object of that type which the text names, or throws.
    std::function<Object*(const std::string& text, const TypeDescriptor& type)> findTarget;
    /// Gives the text for a reference's target; an empty one leaves the field out.
    std::function<std::string(Object& target)> nameTarget;
    bool allowUnknownFields = false;

    /// Overwrites what `json` names; other fields keep their values. Throws `FormatError`, whose text begins
    /// with the way to the fault from `place`, as in "Voxel.trail[2]: expected a number".
    void Read(const Value& slot, const Json& json, const std::string& place) const;
    Json Write(const Value& slot) const;
};

} // namespace Engine
