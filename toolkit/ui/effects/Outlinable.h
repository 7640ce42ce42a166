#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

#include <vector>

namespace OrvantaTools {

/// Switches the authored outline objects of a model.
class Outlinable : public Component {
public:
    std::vector<Ref<GameObject>> outlinables;
    std::vector<Ref<GameObject>> cloneOverOutlinables; ///< Outline copies that are drawn over the model.
    // For the tool that builds the outline objects.
    Ref<Material> outlineMat;
    float weldDist = 0.01f;

    /// Whether the first of `outlinables` is active; false when there is none.
    bool outlined() const { return !outlinables.empty() && outlinables.front()->activeSelf(); }
    void setOutlined(bool outlined);

    static void Describe(TypeBuilder<Outlinable>& type);
};

} // namespace OrvantaTools
