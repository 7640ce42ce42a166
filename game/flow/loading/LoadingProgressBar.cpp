/*
 * Moves the slider in a coroutine that reads the target and the speed again at each step, so both
 * can be changed while it runs.
 */
#include "game/flow/loading/LoadingProgressBar.h"

#include "engine/core/Math.h"
#include "engine/core/Waits.h"

using namespace Engine;

Routine LoadingProgressBar::Animate() {
    while (_slider->value() < 1) {
        // From 0 towards a target of 0.5 at speed 0.02, the slider goes to 0.01 and then to
        // 0.0198.
        _slider->setValue(Lerp(_slider->value(), _targetProgress, _progressSpeed));
        co_await Seconds(0.03f);
    }
}

void LoadingProgressBar::Describe(TypeBuilder<LoadingProgressBar>& type) {
    type.Field("_targetProgress", &LoadingProgressBar::_targetProgress)
        .Field("_progressSpeed", &LoadingProgressBar::_progressSpeed)
        .Field("_slider", &LoadingProgressBar::_slider);
}
