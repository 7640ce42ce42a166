/*
 * Offers two separate searches: a walk over the objects of the loaded scene, root by root, and a
 * recursive listing of files on disk.
 */
#include "toolkit/foundation/authoring/AssetsIterator.h"

#include "engine/scene/Scenes.h"
#include "toolkit/foundation/scene/SceneSearch.h"

#include <algorithm>
#include <filesystem>

namespace OrvantaTools {

bool AssetsIterator::IterateOpenedScene(const std::function<void(Ref<GameObject>)>& action) {
    if (Scenes::activeName().empty())
        return false;
    // The action may destroy objects, so each root is tested when its turn comes.
    for (const Ref<GameObject> root : Scenes::roots())
        if (root)
            Utils::IterateChildren(root, action);
    return true;
}

std::vector<std::string> Utils::GetFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    try {
        // The point is added here, so callers pass "json", which matches "a.json" but not "ajson".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().string().ends_with("." + extension))
                paths.push_back(entry.path());
    } catch (const std::filesystem::filesystem_error& error) {
        throw IOError(error.what());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace OrvantaTools
