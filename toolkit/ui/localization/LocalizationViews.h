#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace OrvantaTools {

// The components that would show translations. While the module is switched off, they only hold data.

/// Base of the views that follow a change of language.
class WithLocalizationCallbackInRuntime : public Component {
public:
    static void Describe(TypeBuilder<WithLocalizationCallbackInRuntime>&) {}
};

class LocalizableView : public WithLocalizationCallbackInRuntime {
public:
    bool okWithoutLocalization = false;
    std::string localizationKey;
    Event<> Localized; ///< Never raised.
    bool localizeFont = true;

    static void Describe(TypeBuilder<LocalizableView>& type);
};

class LanguageButton : public WithLocalizationCallbackInRuntime {
public:
    Ref<Image> ico;
    Ref<Button> button;
    Ref<GameObject> selectedParent;

    static void Describe(TypeBuilder<LanguageButton>& type);
};

class SwitchLanguagesView : public Component {
public:
    Ref<LanguageButton> buttonPrefab;

    static void Describe(TypeBuilder<SwitchLanguagesView>& type);
};

class LocalizableFontView : public Component {};

} // namespace OrvantaTools
