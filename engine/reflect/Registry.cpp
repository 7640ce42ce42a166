#include "engine/reflect/Registry.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"

#include <fmt/format.h>

#include <map>

namespace Engine {
namespace {

struct Loaded {
    std::vector<CodeModule> modules;
    std::multimap<std::string_view, const TypeDescriptor*> byName;
};
PerRun<Loaded> loaded;

} // namespace

CodeModule& CodeModule::Add(const TypeDescriptor& type) {
    types.push_back(&type);
    for (const TypeDescriptor* nested : type.nestedTypes)
        Add(*nested);
    return *this;
}

void Registry::Load(CodeModule module) {
    for (const TypeDescriptor* type : module.types) {
        loaded->byName.emplace(type->fullName, type);
        if (type->name != type->fullName)
            loaded->byName.emplace(type->name, type);
    }
    loaded->modules.push_back(std::move(module));
}

std::span<const CodeModule> Registry::modules() {
    return loaded->modules;
}

const CodeModule& Registry::application() {
    if (loaded->modules.empty())
        throw InvalidOperationError("no module is loaded");
    return loaded->modules.back();
}

const TypeDescriptor* Registry::FindType(std::string_view name) {
    const auto [first, last] = loaded->byName.equal_range(name);
    for (auto match = first; match != last; ++match)
        if (match->second->fullName == name)
            return match->second;
    for (auto match = first; match != last; ++match)
        if (match->second != first->second)
            throw ArgumentError(
                fmt::format("{} may mean {} or {}", name, first->second->fullName, match->second->fullName));
    return first == last ? nullptr : first->second;
}

} // namespace Engine
