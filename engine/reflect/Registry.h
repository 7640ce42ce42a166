#pragma once

#include "engine/reflect/TypeBuilder.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A list of types in a fixed order. Each folder has a function that adds its types to one.
struct CodeModule {
    std::string name;
    std::string fullName;
    std::vector<const TypeDescriptor*> types;

    /// Appends the types, each followed by those nested in it.
    template <class... T>
    CodeModule& Add() {
        (Add(TypeOf<T>()), ...);
        return *this;
    }
    /// Appends the generic definition that `Built` was built from.
    template <class Built>
    CodeModule& AddDefinitionOf() {
        return Add(*TypeOf<Built>().genericTypeDefinition);
    }
    CodeModule& Add(const TypeDescriptor& type);
};

/// The modules of this run: the engine's own, then the application's. The host loads them.
namespace Registry {

void Load(CodeModule module);
std::span<const CodeModule> modules();
/// The module that was loaded last.
const CodeModule& application();

/// The type of that full name or, failing that, of that simple name; null when there is none.
/// Throws `ArgumentError` when several types share the simple name.
const TypeDescriptor* FindType(std::string_view name);

} // namespace Registry
} // namespace Engine
