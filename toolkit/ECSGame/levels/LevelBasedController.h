#pragma once

#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

#include <cstdint>

namespace OrvantaTools::ECSGame {

/// Levels that never run out.
class LevelBasedController : public WinnableLocationsController {
public:
    /// The templates in their order, and from then on one chosen by a hash of the index, which is the same on
    /// every device.
    int GetTemplateInd(int locationInd) const override;
    bool loop() const override { return true; }
    /// Once the level is won or lost.
    bool canChangePrivate() const override;

    static void Describe(TypeBuilder<LevelBasedController>& type);

protected:
    virtual std::int64_t levelsSalt() const { return 12354; }
};

} // namespace OrvantaTools::ECSGame
