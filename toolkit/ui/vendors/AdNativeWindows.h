#pragma once

#include "toolkit/ui/popups/NativeWindow.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace OrvantaTools {

/// The look-alike of a video advertisement. With advertising switched off, it only holds its parts.
class VideoAdNativeWindow : public UI::NativeWindow {
public:
    Ref<GameObject> closeParent;
    Ref<GameObject> videoFinished;
    Ref<GameObject> videoInProgress;
    Ref<Text> videoRemaining;
    Ref<Button> debugCompleteInstantly;

    static void Describe(TypeBuilder<VideoAdNativeWindow>& type);
};

class InterstitialNativeWindow : public VideoAdNativeWindow {};

class RewardedNativeWindow : public VideoAdNativeWindow {
public:
    Ref<Button> debugFailInstantly;

    static void Describe(TypeBuilder<RewardedNativeWindow>& type);
};

} // namespace OrvantaTools
