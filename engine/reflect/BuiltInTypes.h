#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine {

class TypeDescriptor;

namespace Detail {

template <class T, class... Known>
inline constexpr bool isOneOf = (std::is_same_v<T, Known> || ...);

/// The types that the engine describes itself. In JSON a vector or a rectangle is an array of its numbers, a
/// quaternion is [x, y, z, w], and a colour is "#rrggbb", "#rrggbbaa" or [r, g, b, a].
template <class T>
concept BuiltIn =
    isOneOf<T, void, bool, char16_t, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
            std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, Vector2, Vector3, Vector4,
            Vector2Int, Vector3Int, Quaternion, Color, Rect>;

template <BuiltIn T>
void DescribeBuiltIn(TypeDescriptor& type);

} // namespace Detail
} // namespace Engine
