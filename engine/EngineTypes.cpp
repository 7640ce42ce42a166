/*
 * Lists the engine's own types in one module, which the host loads into the registry ahead of the
 * application's. Building and loading are kept apart: the function returns the module by value,
 * and its caller hands it to the registry.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/camera/CameraBlender.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/renderers/WorldText.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/WidgetTypes.h"

namespace Engine {

CodeModule EngineTypes() {
    CodeModule module{"Engine", "Engine, Version=1.0"};
    // A new engine component needs a place in one of these lists, or in AddWidgetTypes, to be part
    // of the module.
    module.Add<GameObject, Component, Transform, RectTransform>();
    module.Add<AudioSource>();
    module.Add<Collider, BoxCollider, Rigidbody, CharacterController>();
    module.Add<Sprite, Font, Mesh, Material>();
    module.Add<Camera, VirtualCamera, CameraBlender, SceneRenderSettings>();
    module.Add<Renderer, MeshRenderer, SpriteRenderer, RibbonRenderer, LineRenderer, TrailRenderer, WorldText,
               ParticleSystem>();
    // The widgets go into this same module, so the host has no third one to load.
    AddWidgetTypes(module);
    module.Add<Animation, Animator>();
    return module;
}

} // namespace Engine
