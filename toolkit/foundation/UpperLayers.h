#pragma once

#include "toolkit/foundation/Toolkit.h"

// What the foundation needs from the layers above it, which it cannot include.
namespace OrvantaTools {

/// Implemented by the toolkit root that owns the engine's time scale: the world root.
class ITimeScaleOwner {
public:
    virtual ~ITimeScaleOwner() = default;

    /// Applies the time scale again, after `DebugSettings::timeSpeed` has changed.
    virtual void UpdateEngineTimeSpeed() = 0;
};

/// An attribute of the one registered type that knows the version of the save data:
///
///     type.Attribute(DataVersionSource{&DataVersion::versionInd});
struct DataVersionSource {
    int (*versionInd)();
};

/// Marks a balance configuration that belongs to one location. The balance text leaves those out.
class ILocationBalanceSettings {
public:
    virtual ~ILocationBalanceSettings() = default;
};

} // namespace OrvantaTools
