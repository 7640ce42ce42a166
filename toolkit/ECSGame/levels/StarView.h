#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools::ECSGame {

/// One star of a level's rating.
class StarView : public Component {
public:
    Ref<GameObject> starParent; ///< The filled star.

    void SetState(bool collected) { starParent->SetActive(collected); }

    static void Describe(TypeBuilder<StarView>& type) { type.Field("starParent", &StarView::starParent); }
};

} // namespace OrvantaTools::ECSGame
