/*
 * Registers a material's shader and properties under the names that content uses, with "materials"
 * as the folder of its asset files.
 */
#include "engine/render/Material.h"

namespace Engine {

void Describe(TypeBuilder<Shader>& type) {
    type.Value("Cube", Shader::Cube).Value("Hallucination", Shader::Hallucination).Value("Sky", Shader::Sky);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Attribute(AssetSource{.folder = "materials"})
        .Field("shader", &Material::shader)
        .Field("properties", &Material::properties);
}

} // namespace Engine
