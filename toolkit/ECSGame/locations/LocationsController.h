#pragma once

#include "toolkit/ECSGame/Controller.h"

namespace OrvantaTools::ECSGame::Locations {

struct LocationsData {
    /// The index while no location is shown.
    static constexpr int hidden = -1;

    int currLocationInd = 0;

    static void Describe(TypeBuilder<LocationsData>& type);
};

/// For controllers and view controllers: the index was set, perhaps to what it was.
class ILocationSet {
public:
    virtual ~ILocationSet() = default;
    virtual void OnLocationSet(int newLocationInd) = 0;
};

/// For controllers: the index has changed.
class ILocationChanged {
public:
    virtual ~ILocationChanged() = default;
    virtual void OnLocationChanged(int newLocationInd) = 0;
};

/// For controllers and view controllers: a match has begun.
class ILocationPlay {
public:
    virtual ~ILocationPlay() = default;
    virtual void OnLocationPlay() = 0;
};

/// For controllers and view controllers: the player has left a match for the menu.
class ILocationLeave {
public:
    virtual ~ILocationLeave() = default;
    virtual void OnLocationLeave() = 0;
};

/// Keeps the saved index of the location that the player is at, and broadcasts its changes.
class LocationsController : public Controller {
public:
    /// The locations entity.
    Entity e() const;
    int currLocationInd() const;
    /// The index after the current one. It never overflows.
    int nextLocationInd() const;
    /// The template index of the current location.
    int currSourceLocationInd() const { return GetTemplateInd(currLocationInd()); }
    bool isMaxLocation() const;
    bool canChange() const { return !isMaxLocation() && canChangePrivate(); }
    double multiplier() const { return GetMultiplier(currLocationInd()); }

    void InitDefault() override;
    /// A saved index below `hidden` means nothing, and gives way to the default one.
    void OnInited() override;

    /// The number of templates.
    virtual int locationsCount() const = 0;
    virtual int GetTemplateInd(int locationInd) const;
    /// Whether the templates are used again once they run out.
    virtual bool loop() const { return false; }
    virtual int defaultLocationInd() const;
    /// The first location in develop builds.
    virtual int debugLocation() const { return 0; }
    /// The location's factor of income.
    virtual double GetMultiplier(int /*locationInd*/) const { return 1; }
    /// Whether the player may move on now, if there is a next location.
    virtual bool canChangePrivate() const = 0;

    /// Moves on to the next location; false when that is not possible.
    virtual bool ChangeLocation();
    virtual void RestartLocation() { SetLocation(currLocationInd()); }
    virtual void SetLocation(int newLocationInd);
    virtual void DebugChangeLocation(int newLocationInd) { SetLocation(newLocationInd); }
    virtual void HideLocations() { SetLocation(LocationsData::hidden); }

    static void Describe(TypeBuilder<LocationsController>& type);
};

} // namespace OrvantaTools::ECSGame::Locations
