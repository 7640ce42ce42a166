/*
 * Stores each shader property as a four-component vector in a fixed slot, next to a bit that tells
 * whether it was set. Access by name goes through one lookup that turns the name into a slot
 * number, and the JSON reader and writer use the same table. A lone number or a colour ends up as
 * a vector like the rest.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/core/Errors.h"
#include "engine/reflect/JsonCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

// In the order of `ShaderProperty`, because a position here is the slot number. The assertion
// below checks the length alone, so a swapped pair would compile.
constexpr auto names =
    std::to_array<std::string_view>({"_Color", "_VoxelPos", "_EmissionColorAlpha", "_HighlightOffset",
                                     "_Fixed", "_RotationSpeed", "_TopColor", "_BottomColor", "_GlowColor"});
static_assert(names.size() == static_cast<std::size_t>(ShaderProperty::Count));

std::size_t Find(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw KeyNotFoundError(fmt::format("no shader has the property \"{}\"", name));
    return static_cast<std::size_t>(found - names.begin());
}

} // namespace

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    const std::size_t index = Find(name);
    values_[index] = value;
    isSet_[index] = true;
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return values_[Find(name)];
}

void MaterialPropertyBlock::Describe(TypeBuilder<MaterialPropertyBlock>& type) {
    const auto read = [](void* address, const Json& json) {
        if (!json.is_object())
            throw FormatError("expected an object");
        for (const auto& [name, text] : json.items()) {
            Color value; // Its JSON forms include that of a vector.
            // A plain number fills only the first component, where `GetFloat` looks for it.
            JsonCodec().Read(text.is_number() ? Value::Borrow(value.r) : Value::Borrow(value), text, name);
            static_cast<MaterialPropertyBlock*>(address)->SetColor(name, value);
        }
    };
    const auto write = [](const void* address) {
        const auto& block = *static_cast<const MaterialPropertyBlock*>(address);
        Json json = Json::object();
        for (std::size_t i = 0; i < count; ++i)
            if (Vector4 value = block.values_[i]; block.isSet_[i])
                json[std::string(names[i])] = JsonCodec().Write(Value::Borrow(value));
        return json;
    };
    type.JsonForm(read, write);
}

} // namespace Engine
