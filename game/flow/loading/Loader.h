#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/flow/loading/LoadingProgressBar.h"

/// The loading screen. It waits for the publisher's services, loads the main scene, and covers the screen
/// until the first level is shown there, so its object must be kept across the load.
class Loader : public Engine::Component {
public:
    static constexpr const char* mainScene = "MainScene";

    Engine::Ref<LoadingProgressBar> _progressBar;
    std::vector<Engine::Ref<Engine::Graphic>> _fadeImages;
    float tempTime = 0; ///< The real time at which the main scene began to load.

    /// Fades `_fadeImages` out.
    void FadeGraphics(float seconds);

    static void Describe(Engine::TypeBuilder<Loader>& type);

protected:
    void OnCreated() override;

private:
    Engine::Routine Init();
    Engine::Routine OnLevelLoaded();
};

/// A text that pulses while the game loads.
class LoaderAnim : public Engine::Component {
public:
    /// The one created last.
    static inline Engine::Ref<LoaderAnim> instance;

    Engine::Ref<Engine::Text> _loadingText;

    void Animate();
    void Hide() { gameObject()->SetActive(false); }

    static void Describe(Engine::TypeBuilder<LoaderAnim>& type);

protected:
    void OnCreated() override { instance = this; }
};
