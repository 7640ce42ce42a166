/*
 * Advances the ring's rotation and fill each frame by unscaled time, so it keeps moving while game
 * time is stopped.
 */
#include "toolkit/foundation/components/InternetProgressView.h"

#include "engine/core/Time.h"

#include <cmath>

namespace OrvantaTools {

void InternetProgressView::Describe(TypeBuilder<InternetProgressView>& type) {
    type.Field("pic", &InternetProgressView::pic)
        .Field("speed1", &InternetProgressView::speed1)
        .Field("speed2", &InternetProgressView::speed2);
}

void InternetProgressView::OnFrame() {
    const float step = Time::unscaledDeltaTime();
    const Ref<Transform> ring = pic->transform();
    // Normalizing stops rounding errors from building up over many small rotations.
    ring->setLocalRotation(glm::normalize(ring->localRotation() * FromEuler({0, 0, step * speed1})));
    // The remainder restarts a full ring: 0.9 plus 0.25 gives 0.15.
    pic->setFillAmount(std::fmod(pic->fillAmount() + step * speed2 / 360, 1.f));
}

} // namespace OrvantaTools
