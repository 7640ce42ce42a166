/*
 * Reads and writes margins as JSON, with the reader of Vector4 doing the parsing.
 */
#include "engine/render/Margins.h"

#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void ReadMargins(void* address, const Json& json) {
    Vector4 sides;
    // One number stands for all sides: 4 is read as 4, 4, 4, 4.
    TypeOf<Vector4>().operations.readJson(&sides, json.is_number() ? Json{json, json, json, json} : json);
    *static_cast<Margins*>(address) = {sides.x, sides.y, sides.z, sides.w};
}

Json WriteMargins(const void* address) {
    const Margins& margins = *static_cast<const Margins*>(address);
    // Gives four numbers even when the margins were read from one.
    return {margins.left, margins.bottom, margins.right, margins.top};
}

} // namespace

void Margins::Describe(TypeBuilder<Margins>& type) {
    type.JsonForm(ReadMargins, WriteMargins);
}

} // namespace Engine
