/*
 * Keeps typed values in a map and mirrors that map to a JSON file. Reads and changes both reach
 * the map through `values()`, which loads the file on first use; a change then goes on to
 * `Save()`, which rewrites the whole file. `unsaved_` records that the last write failed, so that
 * memory is ahead of the disk until a later write succeeds.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {
namespace {

using nlohmann::json;

// A float is stored as {"float": "0.5"}, since a JSON number has no infinity and no not-a-number.
json ToJson(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<float>(&value))
        return {{"float", fmt::to_string(*number)}};
    return std::visit([](const auto& plain) { return json(plain); }, value);
}

PreferenceStore::Value FromJson(const json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // An integer beyond the range of int fails the comparison: 3000000000 comes back from
    // `get<int>()` as -1294967296. It then falls through to `at()`, which throws because a number
    // has no members.
    if (value.is_number_integer() && value.get<double>() == value.get<int>())
        return value.get<int>();
    const std::string text = value.at("float").get<std::string>();
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        throw FormatError(fmt::format("\"{}\" is not a float", text));
    return number;
}

PreferenceStore::Values Parse(const std::string& text) {
    const json root = json::parse(text);
    PreferenceStore::Values values;
    for (const auto& [key, value] : root.get_ref<const json::object_t&>())
        values.emplace(key, FromJson(value));
    return values;
}

} // namespace

template <class T>
T PreferenceStore::Get(std::string_view key, T fallback) {
    const auto entry = values().find(key);
    // The type must match exactly: a stored int 1 read as a float gives the fallback.
    const T* value = entry == values().end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void PreferenceStore::DeleteAll() {
    // An empty map counts as loaded, so `Save()` writes it without reading the old file first.
    values_.emplace();
    Save();
}

void PreferenceStore::Unload() {
    values_.reset();
    unsaved_ = false;
}

PreferenceStore::Values& PreferenceStore::values() {
    if (!values_) {
        // Set before the read, so that a failure leaves an empty map and later calls neither retry
        // nor warn again.
        values_.emplace();
        try {
            if (files_.Exists(fileName))
                values_ = Parse(files_.Read(fileName));
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("{} is unreadable, so the defaults hold: {}", fileName, error.what()));
        }
    }
    return *values_;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto entry = values().find(key);
    // After a failed write even an unchanged value goes on to `Save()`, so setting it again
    // retries the write.
    if (entry != values().end() && entry->second == value && !unsaved_)
        return;
    values().insert_or_assign(std::string(key), std::move(value));
    Save();
}

void PreferenceStore::Save() {
    json root = json::object();
    for (const auto& [key, value] : values())
        root[key] = ToJson(value);
    try {
        // Bytes that are not UTF-8 become replacement characters; by default `dump` would throw an
        // error that the handler below does not catch.
        files_.Write(fileName, root.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
        unsaved_ = false;
    } catch (const IOError& error) {
        // Only the first of several failures in a row is logged.
        if (!std::exchange(unsaved_, true))
            Log::Warning(fmt::format("the preferences are not saved: {}", error.what()));
    }
}

} // namespace Engine
