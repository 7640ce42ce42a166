#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools {

/// Shares a fixed text when the button of its object is clicked.
class ShareButton : public Component {
public:
    std::string title;
    std::string text;
    bool addGameLink = true; ///< Adds the game's store link on a line of its own.

    static void Describe(TypeBuilder<ShareButton>& type);

protected:
    void OnCreated() override;

private:
    void OnSharePressed();
};

} // namespace OrvantaTools
