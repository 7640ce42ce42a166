#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

CodeModule EngineTypes() {
    CodeModule module{"Engine", "Engine, Version=1.0"};
    module.Add<GameObject, Component, Transform, RectTransform>();
    module.Add<AudioSource>();
    return module;
}

} // namespace Engine
