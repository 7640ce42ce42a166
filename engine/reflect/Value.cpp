/*
 * Answers what a boxed value is and where it can be seen as another type, leaving the search to
 * the held type's Upcast.
 */
#include "engine/reflect/Value.h"

#include "engine/core/Errors.h"
#include "engine/reflect/TypeDescriptor.h"

#include <fmt/format.h>

namespace Engine {

const TypeDescriptor& Value::type() const {
    if (!type_)
        throw NullReferenceError("the boxed value is none");
    return *type_;
}

void* Value::TryCast(const TypeDescriptor& type) const {
    return type_ ? type_->Upcast(address_, type) : nullptr;
}

void* Value::Cast(const TypeDescriptor& wanted) const {
    if (void* address = TryCast(wanted))
        return address;
    // For none, type() throws NullReferenceError before this error is built.
    throw InvalidCastError(fmt::format("a {} is not a {}", type().name, wanted.name));
}

const TypeDescriptor* Value::DescribedType(const std::type_info& type) {
    return TypeDescriptor::Find(type);
}

} // namespace Engine
