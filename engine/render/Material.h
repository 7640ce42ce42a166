#pragma once

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Asset.h"

namespace Engine {

enum class Shader {
    Cube,          ///< Opaque and lit, with bevelled edges.
    Hallucination, ///< The same under a swirl that turns with scaled time.
    Sky            ///< For `RenderSettings::skybox`: a vertical gradient with a glow in the middle.
};
void Describe(TypeBuilder<Shader>& type);

/// A shader and its properties, from content/materials/NAME.json:
///
///     {"shader": "Hallucination", "properties": {"_Color": "#ffffff", "_RotationSpeed": 7}}
class Material final : public Asset {
public:
    Shader shader = Shader::Cube;
    MaterialPropertyBlock properties;

    static void Describe(TypeBuilder<Material>& type);
};

} // namespace Engine
