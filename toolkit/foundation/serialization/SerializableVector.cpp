/*
 * Gives the serializable vectors their bracketed text, such as "[1.5, 2.5]", and registers their
 * components for reflection. A component added to a struct must also be added to its Describe and
 * ToString, as neither finds it by itself.
 */
#include "toolkit/foundation/serialization/SerializableVector.h"

#include <fmt/format.h>

namespace OrvantaTools {

std::string SerializableVector2::ToString() const {
    return fmt::format("[{}, {}]", x, y);
}

void SerializableVector2::Describe(TypeBuilder<SerializableVector2>& type) {
    type.Attribute(Serializable{}).Field("x", &SerializableVector2::x).Field("y", &SerializableVector2::y);
}

std::string SerializableVector3::ToString() const {
    return fmt::format("[{}, {}, {}]", x, y, z);
}

void SerializableVector3::Describe(TypeBuilder<SerializableVector3>& type) {
    type.Attribute(Serializable{})
        .Field("x", &SerializableVector3::x)
        .Field("y", &SerializableVector3::y)
        .Field("z", &SerializableVector3::z);
}

} // namespace OrvantaTools
