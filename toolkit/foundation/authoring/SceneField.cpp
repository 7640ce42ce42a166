/*
 * Describes a scene reference as a serializable class with two fields, the asset and the name.
 */
#include "toolkit/foundation/authoring/SceneField.h"

namespace OrvantaTools {

void SceneField::Describe(TypeBuilder<SceneField>& type) {
    type.Class()
        .Attribute(Serializable{})
        .Field("m_SceneAsset", &SceneField::m_SceneAsset)
        .Field("m_SceneName", &SceneField::m_SceneName);
}

} // namespace OrvantaTools
