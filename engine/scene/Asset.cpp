/*
 * Sets the default JSON folder for assets and exposes their name read-only.
 */
#include "engine/scene/Asset.h"

namespace Engine {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Attribute(AssetSource{.folder = "settings"}).Property("name", &Asset::name);
}

} // namespace Engine
