#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/UpperLayers.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvantaTools {

/// A scene component whose described fields are tunable numbers of the game. Derive from `BalanceSettingsOf`.
class BalanceSettings : public Component {
public:
    /// The live configurations in the order of their creation, until a user sorts them.
    static std::vector<Ref<BalanceSettings>>& instances();

    static void Describe(TypeBuilder<BalanceSettings>&) {}

protected:
    void OnCreated() override;
    void OnDisposed() override;

    /// Outside release builds, imports the saved balance text once it has a section for every configuration
    /// registered so far. `loadedText` keeps the text from the first time that there is one.
    static void LoadDebugBalanceIfNeeded(std::optional<std::string>& loadedText);
};

/// Base of the configuration class `TSelf`.
template <class TSelf>
class BalanceSettingsOf : public BalanceSettings {
public:
    /// The one created last. It may be destroyed by now: test it before use.
    static Ref<TSelf> instance() { return instance_; }

    /// The label of its tab in the debug tools.
    virtual std::string tabName() const { return name(); }

    static void Describe(TypeBuilder<BalanceSettingsOf>& type) {
        type.template Base<BalanceSettings>().Property("tabName", &BalanceSettingsOf::tabName);
    }

protected:
    BalanceSettingsOf() = default;

    void OnCreated() override {
        BalanceSettings::OnCreated();
        instance_ = static_cast<TSelf*>(this);
        LoadDebugBalanceIfNeeded(*loadedText);
    }

private:
    static inline Ref<TSelf> instance_;
    static inline PerRun<std::optional<std::string>> loadedText;
};

} // namespace OrvantaTools
