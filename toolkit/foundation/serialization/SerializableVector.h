/*
 * Mirrors the engine's two- and three-component vectors as structs of floats that are marked
 * serializable and described to reflection. Conversions run both ways without a cast, so stored
 * fields can be mixed with engine vectors in ordinary code.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

// Vectors in a form that the save file can hold.
namespace OrvantaTools {

struct SerializableVector2 {
    float x = 0;
    float y = 0;

    SerializableVector2() = default;
    SerializableVector2(float x, float y) : x(x), y(y) {}
    // Deliberately not explicit: a Vector2 can be assigned straight to a stored field.
    SerializableVector2(Vector2 vector) : SerializableVector2(vector.x, vector.y) {}

    Vector2 ToVec() const { return {x, y}; }
    operator Vector2() const { return ToVec(); }
    std::string ToString() const;

    static void Describe(TypeBuilder<SerializableVector2>& type);
};

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializableVector3(Vector3 vector) : SerializableVector3(vector.x, vector.y, vector.z) {}

    Vector3 ToVec() const { return {x, y, z}; }
    // Returns a copy, so changing the result leaves the stored components alone.
    operator Vector3() const { return ToVec(); }
    std::string ToString() const;

    static void Describe(TypeBuilder<SerializableVector3>& type);
};

} // namespace OrvantaTools
