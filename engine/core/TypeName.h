#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A type's name as the source spells it, namespaces included.
std::string CppTypeName(const std::type_info& type);

} // namespace Engine
