/*
 * Builds and throws the error for using a `Ref` that is empty or whose target is gone.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace Engine {

void Detail::ThrowNullReference(const std::type_info& pointerType, bool destroyed) {
    std::string name = CppTypeName(pointerType);
    // The type passed in is `T*`, so this drops the star from the name.
    name.pop_back();
    throw NullReferenceError(
        fmt::format("the reference to a {} {}", name, destroyed ? "outlived its target" : "is empty"));
}

} // namespace Engine
