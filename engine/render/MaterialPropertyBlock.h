#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

#include <array>
#include <bitset>
#include <string_view>

namespace Engine {

/// What the shaders read. The name of each is this one after an underscore: "_Color".
enum class ShaderProperty {
    Color,              ///< White unless set.
    VoxelPos,           ///< A cube's cell and the picture's size in cells: (x, y, width, height).
    EmissionColorAlpha, ///< From 0 to 1: how much a cube lights up.
    HighlightOffset,    ///< From 0 to 1: where a bright band crosses a cube. It is unseen at both ends.
    Fixed,              ///< 1 makes a cube look fastened down.
    RotationSpeed,      ///< How fast the hallucination swirls; 7 is a turn in about four seconds.
    TopColor,
    BottomColor,
    GlowColor, ///< Its alpha is the strength of the sky's glow.
    Count
};

/// Values of shader properties, by name. In JSON it is an object of numbers, colours and lists of four
/// numbers. A name that no shader reads throws `KeyNotFoundError`.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetVector(std::string_view name, Vector4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;

    /// What was set, else zero.
    const Vector4& operator[](ShaderProperty property) const { return values_[IndexOf(property)]; }
    /// What was set here, else what `fallback` has.
    const Vector4& Get(ShaderProperty property, const MaterialPropertyBlock& fallback) const {
        return (isSet_[IndexOf(property)] ? *this : fallback)[property];
    }

    static void Describe(TypeBuilder<MaterialPropertyBlock>& type);

private:
    static constexpr std::size_t count = static_cast<std::size_t>(ShaderProperty::Count);
    static constexpr std::size_t IndexOf(ShaderProperty property) {
        return static_cast<std::size_t>(property);
    }

    std::bitset<count> isSet_;
    std::array<Vector4, count> values_{Vector4(1)};
};

} // namespace Engine
