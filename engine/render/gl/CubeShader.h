#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"

#include <memory>

namespace Engine {

/// The program for `Shader::Cube` or `Shader::Hallucination`. Its inputs are the members of `MeshVertex`,
/// then those of `MeshInstance`; its uniforms are `worldToClip`, `toCamera`, `toLight`, `fogColor` and
/// `fogPlane`.
std::unique_ptr<GlProgram> CompileCubeShader(Shader shader);

} // namespace Engine
