#include "toolkit/ui/layout/ScaleDownToFitInParent.h"

#include "engine/scene/RectTransform.h"
#include "toolkit/foundation/authoring/AuthoringServices.h"

#include <algorithm>

namespace OrvantaTools::UI {

void ScaleDownToFitInParent::OnActivated() {
    if (Utils::IsTemplateOpened())
        return;
    const Ref<RectTransform> own = RectOf(this);
    const Vector2 room = RectOf(own->parent())->rect().size() / 2.f - glm::abs(own->anchoredPosition());
    const Vector2 fit = room / (own->rect().size() / 2.f);
    own->setLocalScale(Vector3(std::min({1.f, fit.y, fit.x})));
}

} // namespace OrvantaTools::UI
