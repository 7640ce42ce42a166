#pragma once

#include "engine/reflect/Value.h"
#include "toolkit/foundation/Toolkit.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvantaTools::ECSGame::DataMigration {

/// A few values by name, in the order in which they were added.
template <class T>
struct NameMap {
    using Entry = std::pair<std::string, T>;

    std::vector<Entry> entries;

    /// The name must be new.
    T& Add(std::string name, T value) {
        return entries.emplace_back(std::move(name), std::move(value)).second;
    }

    /// Null when there is no such entry.
    const T* Find(std::string_view name) const {
        const auto found = std::ranges::find(entries, name, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
};

/// A struct in saved form. Each value is a `FieldMap` for a struct, the name as a `std::string` for an
/// enumeration, or of a primitive kind.
using FieldMap = NameMap<Value>;

} // namespace OrvantaTools::ECSGame::DataMigration
