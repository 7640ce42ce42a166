#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::DebugTools::ChromaKey {

class SceneDisablingView;

/// The row of one object in the scene browser.
class TransformView : public Component {
public:
    Ref<Toggle> enabledCheckbox;
    Ref<Text> nameLabel;
    Ref<Text> childCountLabel;
    Ref<GameObject> toChildrenParent;

    void Show(Ref<Transform> curr, Ref<SceneDisablingView> view);
    /// Does nothing to an object that is inactive only because an ancestor is.
    void OnEnabledChanged();
    void OnToChildrenPressed();

    static void Describe(TypeBuilder<TransformView>& type);

private:
    Ref<Transform> curr;
    Ref<SceneDisablingView> view;
};

} // namespace OrvantaTools::DebugTools::ChromaKey
