/*
 * Drives the loading screen from startup to the first level on show. One routine waits for the
 * services and then loads the main scene; the LevelLoaded event starts another that completes the
 * bar and fades the screen out. The bar's target climbs through 0.2, 0.7, 0.9 and 1 on the way.
 */
#include "game/flow/loading/Loader.h"

#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "game/flow/ads/IMainSDKManager.h"
#include "game/flow/levels/IHCLevelsView.h"

using namespace BaseHC;

void Loader::OnCreated() {
    _progressBar->_targetProgress = 0.2f;
    _progressBar->_progressSpeed = 0.02f;
    _progressBar->Animate();
    Init();
    IHCLevelsView::LevelLoaded->Subscribe(this, [this] {
        // The event comes with every level shown, so this guard skips those that arrive when
        // routines cannot run here.
        if (canRunRoutines())
            OnLevelLoaded();
    });
}

Routine Loader::Init() {
    co_await EndOfFrame();
    co_await Until([] { return IMainSDKManager::instance->IsInitialized(); });
    _progressBar->_targetProgress = 0.7f;
    co_await EndOfFrame();
    tempTime = static_cast<float>(Time::realTime());
    // Subscribed before the load is requested, so its completion cannot be missed.
    Scenes::Loaded().Subscribe(this, [this](const std::string& scene) {
        if (scene == mainScene)
            _progressBar->_targetProgress = 0.9f;
    });
    Scenes::Load(mainScene);
}

Routine Loader::OnLevelLoaded() {
    constexpr float stepSeconds = 0.5f;
    _progressBar->_targetProgress = 1;
    _progressBar->_progressSpeed = 0.2f;
    co_await Seconds(stepSeconds);
    _progressBar->gameObject()->SetActive(false);
    FadeGraphics(stepSeconds);
    // Waits exactly as long as the fade lasts, so the object is switched off about one second
    // after the level appeared.
    co_await Seconds(stepSeconds);
    gameObject()->SetActive(false);
}

void Loader::FadeGraphics(float seconds) {
    for (const Ref<Graphic> graphic : _fadeImages)
        Tweens::Fade(graphic, 0, seconds);
}

void Loader::Describe(TypeBuilder<Loader>& type) {
    type.Field("_progressBar", &Loader::_progressBar).Field("_fadeImages", &Loader::_fadeImages);
}

void LoaderAnim::Animate() {
    Tweens::Fade(_loadingText, 0, 1).SetLoops(Tween::endless, LoopType::Yoyo);
}

void LoaderAnim::Describe(TypeBuilder<LoaderAnim>& type) {
    type.Field("_loadingText", &LoaderAnim::_loadingText);
}
