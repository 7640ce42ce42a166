#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <cstdint>
#include <vector>

namespace OrvantaTools {

/// What the tool that builds outline objects keeps. The running game does not read it.
class OutlinableSettings : public SettingsScriptable<OutlinableSettings> {
public:
    struct Outlinable {
        std::int64_t hash = 0;
        Ref<Mesh> mesh;
        float weld = 0;

        static void Describe(TypeBuilder<Outlinable>& type);
    };

    std::vector<Outlinable> outlinables;
    Ref<Material> material;
    float weldDist = 0.01f;
    int layerAbovePostEffects = 0;

    static void Describe(TypeBuilder<OutlinableSettings>& type);

protected:
    std::optional<std::string> SubFolder() const override { return ""; }
};

} // namespace OrvantaTools
