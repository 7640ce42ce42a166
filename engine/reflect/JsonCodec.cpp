/*
 * Converts between JSON and described values, guided by their `TypeDescriptor`. `Read` and `Write`
 * try the type's own JSON operation first, then branch on its kind and call themselves for
 * elements and fields, each reached through its slot. `Read` carries a `place` such as
 * `scene.items[2].size`, which starts its error messages. References travel as texts, which
 * `findTarget` and `nameTarget` turn into objects and back. Reading fills the value as it goes, so
 * an error leaves the earlier parts changed.
 */
#include "engine/reflect/JsonCodec.h"

#include "engine/core/Errors.h"
#include "engine/reflect/TypeDescriptor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

[[noreturn]] void Fail(const std::string& place, std::string_view fault) {
    throw FormatError(fmt::format("{}: {}", place, fault));
}

// Adds the place to an error from code that does not know it. It surrounds single steps, not a
// nested `Read`, whose errors carry their place already and would get a second one.
template <class F>
void At(const std::string& place, F step) {
    try {
        step();
    } catch (const Error& error) {
        Fail(place, error.what());
    }
}

std::int64_t ReadEnum(const TypeDescriptor& type, const Json& json) {
    // A number is taken even if no name belongs to it, since `Write` puts out such numbers.
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (const auto number = type.EnumNumber(json.is_string() ? json.get<std::string>() : ""))
        return *number;
    std::string names;
    for (const TypeDescriptor::EnumValue& value : type.enumValues)
        names += (names.empty() ? "" : ", ") + value.name;
    throw FormatError("expected one of " + names);
}

Object* ReadTarget(const JsonCodec& codec, const TypeDescriptor& type, const Json& json) {
    if (json.is_null())
        return nullptr;
    if (!json.is_string() || !codec.findTarget)
        throw FormatError(fmt::format("expected the path of a {}", type.name));
    return codec.findTarget(json.get<std::string>(), type);
}

void ReadFields(const JsonCodec& codec, const Value& slot, const Json& json, const std::string& place) {
    if (!json.is_object())
        Fail(place, "expected an object");
    for (const auto& [name, value] : json.items()) {
        const FieldDescriptor* field = slot.type().FindField(name);
        // A field that is not serialized is treated like an unknown one. Fields missing from the
        // JSON are not touched.
        if (field && field->isSerialized)
            codec.Read(field->Slot(slot), value, place + "." + name);
        else if (!codec.allowUnknownFields)
            Fail(place, fmt::format("{} has no field \"{}\"", slot.type().name, name));
    }
    // The checks wait until all fields are read, so that they see the finished value. They run
    // from the most derived type up to its bases, each on the slot cast to its own type.
    for (const TypeDescriptor* type = &slot.type(); type; type = type->baseType)
        if (type->check)
            At(place, [&] { type->check(slot.Cast(*type)); });
}

} // namespace

void JsonCodec::Read(const Value& slot, const Json& json, const std::string& place) const {
    const TypeDescriptor& type = slot.type();
    const TypeDescriptor::Operations& can = type.operations;
    if (can.readJson) {
        At(place, [&] { can.readJson(slot.address(), json); });
    } else if (type.isEnum()) {
        At(place, [&] { can.setNumber(slot.address(), ReadEnum(type, json)); });
    } else if (type.kind == TypeKind::Reference) {
        At(place, [&] { can.setTarget(slot.address(), ReadTarget(*this, *type.elementType, json)); });
    } else if (type.kind == TypeKind::Optional) {
        // The element must exist before `ElementSlot` can refer to it; null leaves none.
        can.resize(slot.address(), json.is_null() ? 0 : 1);
        if (!json.is_null())
            Read(type.ElementSlot(slot, 0), json, place);
    } else if (type.kind == TypeKind::List) {
        if (!json.is_array())
            Fail(place, "expected a list");
        // Emptying the list first makes every element new, so fields missing from the JSON do not
        // keep values of old elements.
        can.resize(slot.address(), 0);
        can.resize(slot.address(), json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
            Read(type.ElementSlot(slot, i), json[i], fmt::format("{}[{}]", place, i));
    } else {
        ReadFields(*this, slot, json, place);
    }
}

Json JsonCodec::Write(const Value& slot) const {
    const TypeDescriptor& type = slot.type();
    const TypeDescriptor::Operations& can = type.operations;
    if (can.writeJson)
        return can.writeJson(slot.address());
    if (type.isEnum()) {
        const std::int64_t number = can.number(slot.address());
        // The name is used only if it leads back to a number; otherwise the number itself is
        // written, which `ReadEnum` accepts.
        const std::string name = type.EnumName(number);
        return type.EnumNumber(name) ? Json(name) : Json(number);
    }
    if (type.kind == TypeKind::Reference) {
        Object* target = can.target(slot.address());
        return !target ? Json() : Json(nameTarget ? nameTarget(*target) : "");
    }
    if (type.kind == TypeKind::Optional)
        return can.size(slot.address()) ? Write(type.ElementSlot(slot, 0)) : Json();
    if (type.kind == TypeKind::List) {
        Json list = Json::array();
        for (std::size_t i = 0; i < can.size(slot.address()); ++i)
            list.push_back(Write(type.ElementSlot(slot, i)));
        return list;
    }
    Json object = Json::object();
    for (const FieldDescriptor* field : type.serializedFields()) {
        Json value = Write(field->Slot(slot));
        // A reference field whose target gets no name is left out, while a null one is written as
        // null. In a list such a reference keeps its place, so the positions of the others hold.
        if (field->storageType->kind != TypeKind::Reference || value != "")
            object[field->name] = std::move(value);
    }
    return object;
}

} // namespace Engine
