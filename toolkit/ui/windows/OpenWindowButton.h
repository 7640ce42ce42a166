#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools::UI {

/// Base of components that make the button on their object show the window with a given object name.
class OpenWindowButton : public Component {
public:
    std::string windowName;

    static void Describe(TypeBuilder<OpenWindowButton>& type);

protected:
    void OnCreated() override;
};

} // namespace OrvantaTools::UI
