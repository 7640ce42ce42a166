#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/WidgetTypes.h"

namespace Engine {

CodeModule EngineTypes() {
    CodeModule module{"Engine", "Engine, Version=1.0"};
    module.Add<GameObject, Component, Transform, RectTransform>();
    module.Add<AudioSource>();
    module.Add<Sprite, Font>();
    AddWidgetTypes(module);
    module.Add<Animator>();
    return module;
}

} // namespace Engine
