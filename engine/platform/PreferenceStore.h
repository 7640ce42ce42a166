#pragma once

#include "engine/platform/FileStore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Integers, floats and texts under text keys. Every change is written to the data folder at once.
/// Nothing here throws: a damaged file gives an empty store, a failed write keeps the values for this run,
/// and both log a warning. Reading a key that is missing, or holds another type, gives `fallback`.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view fileName = "Preferences.json";

    explicit PreferenceStore(FileStore& files) : files_(files) {}

    bool HasKey(std::string_view key) { return values().contains(key); }
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string fallback = {});

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    /// Forgets what is in memory, so that the next use reads the file again.
    void Unload();

private:
    Values& values();
    template <class T>
    T Get(std::string_view key, T fallback);
    void Set(std::string_view key, Value value);
    void Save();

    FileStore& files_;
    std::optional<Values> values_;
    bool unsaved_ = false;
};

} // namespace Engine
