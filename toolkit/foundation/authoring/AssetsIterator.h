#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <string>
#include <vector>

namespace OrvantaTools {

namespace AssetsIterator {

/// Visits every object of the loaded scene, active or not, in hierarchy order. False when no scene is loaded.
bool IterateOpenedScene(const std::function<void(Ref<GameObject>)>& action);

} // namespace AssetsIterator

namespace Utils {

/// The sorted paths of the files in `folder` and below it whose names end in a point and `extension`.
/// `IOError` when the folder cannot be listed.
std::vector<std::string> GetFiles(const std::string& folder, const std::string& extension);

} // namespace Utils

} // namespace OrvantaTools
