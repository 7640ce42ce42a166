#pragma once

#include "toolkit/foundation/animation/ImgAndShadow.h"

#include <vector>

/// Frame-by-frame animation in scaled time. A frame outside its list throws `OutOfRangeError`. The forms that
/// follow a durable process live with that type, in the entity framework.
namespace OrvantaTools::Sprites {

inline constexpr float FPS = 30;

using Pictures = std::vector<Ref<Sprite>>;
using ShadowedPictures = std::vector<SpriteAndShadow>;

/// The frame nearest to `progress`, from the first at 0 to the last at 1.
int AnimInd(float progress, int spritesCount, bool reverse = false);
int AnimInd(int ind, int spritesCount, bool reverse = false);
/// Both frames are included.
int AnimInd(float progress, int startFrame, int endFrame, bool reverse = false);

/// Shows the frame of a loop that began at `startTime`.
void ShowAnimProcess(const ImgAndShadow& target, const ShadowedPictures& sprites, double startTime,
                     float speed = 1);
/// Does nothing without the image.
void ShowAnimProcess(Ref<Image> image, const Pictures& sprites, double startTime);
/// Does nothing without the renderer, or for a frame outside the list.
void ShowAnimProcess(Ref<SpriteRenderer> renderer, const Pictures& sprites, double startTime);

/// The frame of an icon that appears, then repeats a wait and a loop for as long as it is shown, and at last
/// disappears; -1 once it is hidden. `loopWaitingDuration` is in seconds.
int GetAnimatedIcoSpriteInd(bool shown, double lastShownChangeTime, int appearStartFrame,
                            int appearFramesCount, int loopStartFrame, int loopFramesCount,
                            float loopWaitingDuration, int disappearStartFrame, int disappearFramesCount);
/// For the three phases one after another in one list.
int GetAnimatedIcoSpriteInd(bool shown, double lastShownChangeTime, int appearFramesCount,
                            int loopFramesCount, float loopWaitingDuration, int disappearFramesCount);

/// Shows that frame, and deactivates the image's object while the icon is hidden.
void ShowAnimatedIco(Ref<Image> image, const Pictures& pictures, bool shown, double lastShownChangeTime,
                     int appearFramesCount, int loopFramesCount, float loopWaitingDuration,
                     int disappearFramesCount);
/// For a list to each phase. It switches `parent`, and keeps the two variables up to date itself.
void ShowAnimatedIco(Ref<Image> image, Ref<GameObject> parent, bool shown, bool& prevShown,
                     double& lastShownChangeTime, float loopWaitingDuration, const Pictures& appearPics,
                     const Pictures& loopPics, const Pictures& disappearPics);

} // namespace OrvantaTools::Sprites
