#pragma once

#include "toolkit/ECSGame/locations/LocationView.h"

#include <string>

namespace OrvantaTools::ECSGame {

/// The root component of a level.
class LevelView : public Locations::LocationView {
public:
    std::string _locationName;

    /// The authored name, or else the number of the current level.
    std::string locationName() const override;

    static void Describe(TypeBuilder<LevelView>& type);
};

} // namespace OrvantaTools::ECSGame
