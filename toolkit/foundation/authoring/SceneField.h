#pragma once

#include "engine/scene/Asset.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools {

/// An authored reference to a scene.
struct SceneField {
    Ref<Asset> m_SceneAsset; ///< Only the authoring tool fills it.
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }

    static void Describe(TypeBuilder<SceneField>& type);
};

} // namespace OrvantaTools
