#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>

namespace Engine {

/// Writes an opaque picture to a PNG file. Throws `IOError`.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

} // namespace Engine
