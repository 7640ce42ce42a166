#pragma once

#include "toolkit/ECSGame/time/AnimationStoryboard.h"
#include "toolkit/ECSGame/time/DurableProcess.h"
#include "toolkit/foundation/animation/Sprites.h"

// The frame animations of `Sprites` that follow a durable process.
namespace OrvantaTools::Sprites {

/// A fresh process that plays that many frames, at `FPS` times `speed` a second.
ECSGame::DurableProcess CreateAnimProcess(int framesCount, float speed = 1);
ECSGame::DurableProcess CreateAnimProcess(const ShadowedPictures& sprites, float speed = 1);
ECSGame::DurableProcess CreateAnimProcess(const ECSGame::AnimationStoryboard& storyboard, float speed = 1);

// These show the frame for the progress of the process, and do nothing with an empty list.
void ShowAnimProcess(const ImgAndShadow& target, const ShadowedPictures& sprites,
                     const ECSGame::DurableProcess& process, bool reverse = false);
void ShowAnimProcess(Ref<Image> image, const Pictures& sprites, const ECSGame::DurableProcess& process,
                     bool reverse = false);
void ShowAnimProcess(Ref<SpriteRenderer> renderer, const Pictures& sprites,
                     const ECSGame::DurableProcess& process, bool reverse = false);

// These show the storyboard's frame for that progress, and give its index.
int ShowAnimProcess(const ImgAndShadow& target, const ShadowedPictures& sprites,
                    const ECSGame::DurableProcess& process, const ECSGame::AnimationStoryboard& storyboard,
                    bool reverse = false);
int ShowAnimProcess(Ref<Image> image, const Pictures& sprites, const ECSGame::DurableProcess& process,
                    const ECSGame::AnimationStoryboard& storyboard, bool reverse = false);

} // namespace OrvantaTools::Sprites
