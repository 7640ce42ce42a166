#pragma once

#include "engine/core/Errors.h"
#include "engine/platform/Platform.h"
#include "toolkit/foundation/settings/PrefsUtils.h"

#include <string>

namespace OrvantaTools {

/// One key of the preference store, with a type and a default. Nothing is cached: every use goes to the
/// store.
template <class T>
class InPrefs {
public:
    InPrefs(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
    virtual ~InPrefs() = default;

    /// The default while the key is missing.
    T value() const { return store().HasKey(key) ? Read() : defaultValue; }
    void setValue(const T& value) { Write(value); }
    operator T() const { return value(); }

protected:
    static PreferenceStore& store() { return Platform::current().preferences(); }

    virtual T Read() const = 0;
    virtual void Write(const T& value) = 0;

    const std::string key;
    const T defaultValue;
};

class IntInPrefs : public InPrefs<int> {
public:
    using InPrefs::InPrefs;

protected:
    int Read() const override { return store().GetInt(key); }
    void Write(const int& value) override { store().SetInt(key, value); }
};

class BoolInPrefs : public InPrefs<bool> {
public:
    using InPrefs::InPrefs;

protected:
    bool Read() const override { return PrefsUtils::GetBool(key, false); }
    void Write(const bool& value) override { PrefsUtils::SetBool(key, value); }
};

class FloatInPrefs : public InPrefs<float> {
public:
    using InPrefs::InPrefs;

protected:
    float Read() const override { return store().GetFloat(key); }
    void Write(const float& value) override { store().SetFloat(key, value); }
};

class StringInPrefs : public InPrefs<std::string> {
public:
    using InPrefs::InPrefs;

protected:
    std::string Read() const override { return store().GetString(key); }
    void Write(const std::string& value) override { store().SetString(key, value); }
};

/// Reading a text that is neither a name nor a number of `T` throws `FormatError`.
template <class T>
class EnumInPrefs : public InPrefs<T> {
public:
    using InPrefs<T>::InPrefs;

protected:
    T Read() const override {
        if (const std::optional<T> value = PrefsUtils::TryGetEnum<T>(this->key))
            return *value;
        throw FormatError("the preference \"" + this->key + "\" holds no " + TypeOf<T>().name);
    }
    void Write(const T& value) override { PrefsUtils::SetEnum(this->key, value); }
};

} // namespace OrvantaTools
