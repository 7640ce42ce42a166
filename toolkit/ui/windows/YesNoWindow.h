#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/ui/windows/Window.h"

#include <string>

namespace OrvantaTools::UI {

/// A question with two buttons.
class YesNoWindow : public Window {
public:
    Ref<Text> question; ///< May be absent.
    bool yes = false;

    /// Asks in the manager's yes/no window, or in a new copy of `prefab`, and gives the answer once the
    /// window is hidden. A question that goes away unanswered gives false.
    static Task<bool> Show(std::string question, Ref<YesNoWindow> prefab = {});

    void OnYesPressed() { Answer(true); }
    void OnNoPressed() { Answer(false); }

    static void Describe(TypeBuilder<YesNoWindow>& type);

private:
    void Answer(bool answer);
};

} // namespace OrvantaTools::UI
