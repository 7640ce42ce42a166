/*
 * Moves the camera towards the live virtual camera once a frame. `from_` holds where a blend
 * began, `applied_` the last shot written, and the goal is worked out anew each time, so a moving
 * target is followed even during a blend.
 */
#include "engine/render/camera/CameraBlender.h"

#include "engine/core/Time.h"

namespace Engine {

void CameraBlender::OnStarted() {
    camera_ = GetComponentInChildren<Camera>(true);
    OnLateFrame();
}

void CameraBlender::OnLateFrame() {
    const Ref<VirtualCamera> live = VirtualCamera::live();
    // `target_` stays as it is here, so if the same virtual camera comes back, no new blend
    // starts.
    if (!live || !camera_)
        return;
    if (live != target_) {
        target_ = live;
        // Read from the object rather than from `applied_`, so a blend that is cut short, or a
        // camera that others moved, goes on without a jump.
        from_ = {transform()->localPosition(), transform()->localRotation(), camera_->fieldOfView(),
                 camera_->orthographicSize()};
        // With nothing applied yet the blend counts as finished, which makes the first shot
        // immediate.
        elapsed_ = applied_ ? 0 : blendDuration;
    }
    const Shot to = ShotOf(*live);
    if (elapsed_ < blendDuration)
        elapsed_ += Time::unscaledDeltaTime();
    if (elapsed_ < blendDuration) {
        const float t = glm::smoothstep(0.f, blendDuration, elapsed_);
        Apply({Lerp(from_.position, to.position, t), glm::slerp(from_.rotation, to.rotation, t),
               Lerp(from_.fieldOfView, to.fieldOfView, t),
               Lerp(from_.orthographicSize, to.orthographicSize, t)});
    } else if (to != applied_) {
        Apply(to);
    }
}

CameraBlender::Shot CameraBlender::ShotOf(const VirtualCamera& source) const {
    Vector3 origin;
    // The result is written as a local position, so the followed point is first brought into the
    // parent's space.
    if (source.follow) {
        const Ref<Transform> parent = transform()->parent();
        origin =
            parent ? parent->InverseTransformPoint(source.follow->position()) : source.follow->position();
    }
    return {origin + source.transform()->localPosition(), source.transform()->localRotation(),
            source.fieldOfView, source.orthographicSize};
}

void CameraBlender::Apply(const Shot& shot) {
    transform()->setLocalPosition(shot.position);
    transform()->setLocalRotation(shot.rotation);
    camera_->setFieldOfView(shot.fieldOfView);
    camera_->setOrthographicSize(shot.orthographicSize);
    applied_ = shot;
}

void CameraBlender::Describe(TypeBuilder<CameraBlender>& type) {
    type.Field("blendDuration", &CameraBlender::blendDuration);
}

} // namespace Engine
