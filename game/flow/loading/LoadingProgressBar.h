#pragma once

#include "engine/ui/controls/Slider.h"

/// Eases a slider from 0 to 1 towards a target that the loader raises.
class LoadingProgressBar : public Engine::Component {
public:
    float _targetProgress = 0;
    float _progressSpeed = 0.02f; ///< The share of the remaining distance covered in one step.
    Engine::Ref<Engine::Slider> _slider;

    void SetTargetProgress(float value) { _targetProgress = value; }
    void SetSpeed(float value) { _progressSpeed = value; }
    /// Steps every 0.03 s of scaled time, until the slider is full or this object is hidden.
    Engine::Routine Animate();

    static void Describe(Engine::TypeBuilder<LoadingProgressBar>& type);
};
