/*
 * Gives the reflection records the means to create, assign, read and write the engine's basic
 * types. Each `BUILT_IN` line specialises `DescribeBuiltIn`, which has `Fill` store functions for
 * that one type in the descriptor. They take untyped addresses, so the caller must pass an object
 * of exactly that type. `ReadJson` and `WriteJson` take compound values apart with `WithNumbers`
 * and hand each number to the scalar `Read` and `Write`, so both directions share one order.
 */
#include "engine/reflect/BuiltInTypes.h"

#include "engine/core/Errors.h"
#include "engine/reflect/TypeDescriptor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Engine::Detail {
namespace {

void Require(bool fits, std::string_view expected) {
    if (!fits)
        throw FormatError(fmt::format("expected {}", expected));
}

void Read(bool& value, const Json& json) {
    Require(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

void Read(std::string& value, const Json& json) {
    Require(json.is_string(), "a text");
    value = json.get<std::string>();
}

// Takes every whole-number type, including `char16_t`, which is therefore a number in JSON. `bool`
// goes to its own overload, since a non-template match is preferred.
template <std::integral Int>
void Read(Int& value, const Json& json) {
    using Limits = std::numeric_limits<Int>;
    Require(json.is_number_integer(), "a whole number");
    // The sign decides which 64-bit type the range is compared in, as neither holds both -1 and
    // the largest `uint64_t`. For a `uint8_t`, 300 fails against 255 and -1 fails against 0.
    const bool negative = !json.is_number_unsigned() && json.get<std::int64_t>() < 0;
    Require(negative ? json.get<std::int64_t>() >= std::int64_t{Limits::min()}
                     : json.get<std::uint64_t>() <= std::uint64_t{Limits::max()},
            "a smaller number");
    // A `uint64_t` above the signed range wraps to a negative number here, and the cast wraps it
    // back.
    value = static_cast<Int>(json.get<std::int64_t>());
}

// JSON has no number that is not finite, so those travel as the texts "nan", "inf" and "-inf".
template <std::floating_point Real>
void Read(Real& value, const Json& json) {
    const bool special = json == "nan" || json == "inf" || json == "-inf";
    Require(json.is_number() || special, "a number");
    value = static_cast<Real>(special ? std::stod(json.get<std::string>()) : json.get<double>());
}

// The size is checked first, so no index runs past the array. The numbers are read from left to
// right; if a later one is rejected, the earlier ones are already stored.
template <class... Numbers>
void ReadArray(const Json& json, Numbers&... numbers) {
    Require(json.is_array() && json.size() == sizeof...(numbers),
            fmt::format("{} numbers", sizeof...(numbers)));
    std::size_t index = 0;
    (Read(numbers, json[index++]), ...);
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::floating_point<T>) {
        if (!std::isfinite(value))
            return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
        // By way of its shortest text, so that the float 6.666 is not written as 6.665999889373779.
        const std::string text = fmt::format("{}", value);
        double shortest = 0;
        std::from_chars(text.data(), text.data() + text.size(), shortest);
        return shortest;
    } else {
        return value;
    }
}

/// Calls `use` with the numbers that make up `value`.
template <class T, class F>
auto WithNumbers(T& value, F use) {
    // This order is also that of the JSON array. `const` is removed for the comparison because
    // `WriteJson` passes constant values.
    if constexpr (std::is_same_v<std::remove_const_t<T>, Color>)
        return use(value.r, value.g, value.b, value.a);
    else if constexpr (std::is_same_v<std::remove_const_t<T>, Rect>)
        return use(value.x, value.y, value.width, value.height);
    else if constexpr (T::length() == 2)
        return use(value.x, value.y);
    else if constexpr (T::length() == 3)
        return use(value.x, value.y, value.z);
    else
        return use(value.x, value.y, value.z, value.w);
}

// `std::string` is a class too, but is read and written as one value rather than as numbers.
template <class T>
constexpr bool isCompound = std::is_class_v<T> && !std::is_same_v<T, std::string>;

template <class T>
void ReadJson(void* address, const Json& json) {
    T& value = *static_cast<T*>(address);
    if constexpr (std::is_same_v<T, Color>) {
        // Anything but a text goes on to the array path below. `WriteJson` writes a colour as an
        // array, so both forms can be read but one is produced.
        if (json.is_string()) {
            const std::optional<Color> color = Color::FromHex(json.get<std::string>());
            Require(color.has_value(), "a colour such as #e5484d");
            value = *color;
            return;
        }
    }
    if constexpr (isCompound<T>)
        WithNumbers(value, [&](auto&... numbers) { ReadArray(json, numbers...); });
    else
        Read(value, json);
}

template <class T>
Json WriteJson(const void* address) {
    const T& value = *static_cast<const T*>(address);
    if constexpr (isCompound<T>)
        return WithNumbers(value, [](auto... numbers) { return Json::array({Write(numbers)...}); });
    else
        return Write(value);
}

template <class T>
void Fill(TypeDescriptor& type, const char* name) {
    type.name = type.fullName = name;
    // `void` has a name but no values, so its kind and operations stay as they were.
    if constexpr (!std::is_void_v<T>) {
        type.kind = std::is_arithmetic_v<T> ? TypeKind::Primitive
                    : isCompound<T>         ? TypeKind::Struct
                                            : TypeKind::Text;
        // The `shared_ptr<void>` still destroys the value as a `T`, since `make_shared` fixed how
        // that is done.
        type.operations.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        type.operations.assign = [](void* to, const void* from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        };
        type.operations.readJson = ReadJson<T>;
        type.operations.writeJson = WriteJson<T>;
    }
}

} // namespace

// A macro, since each type needs an explicit specialisation. Saves carry the names of the primitive kinds.
#define BUILT_IN(Type, name)                                                                                 \
    template <>                                                                                              \
    void DescribeBuiltIn<Type>(TypeDescriptor & type) {                                                      \
        Fill<Type>(type, name);                                                                              \
    }

BUILT_IN(void, "void")
BUILT_IN(bool, "boolean")
BUILT_IN(char16_t, "character")
BUILT_IN(std::int8_t, "sbyte")
BUILT_IN(std::uint8_t, "byte")
BUILT_IN(std::int16_t, "short")
BUILT_IN(std::uint16_t, "ushort")
BUILT_IN(std::int32_t, "int")
BUILT_IN(std::uint32_t, "uint")
BUILT_IN(std::int64_t, "long")
BUILT_IN(std::uint64_t, "ulong")
BUILT_IN(float, "float")
BUILT_IN(double, "double")
BUILT_IN(std::string, "string")
BUILT_IN(Vector2, "Vector2")
BUILT_IN(Vector3, "Vector3")
BUILT_IN(Vector4, "Vector4")
BUILT_IN(Vector2Int, "Vector2Int")
BUILT_IN(Vector3Int, "Vector3Int")
BUILT_IN(Quaternion, "Quaternion")
BUILT_IN(Color, "Color")
BUILT_IN(Rect, "Rect")

} // namespace Engine::Detail
