#include "toolkit/ECSGame/DataMigration/DataVersion.h"

#include "toolkit/foundation/UpperLayers.h"

namespace OrvantaTools::ECSGame {

int DataVersion::versionInd() {
    const Ref<DataVersion> settings = instance();
    return settings ? settings->_versionInd : 0;
}

void DataVersion::Describe(TypeBuilder<DataVersion>& type) {
    type.Base<SettingsScriptable<DataVersion>>()
        .Attribute(DataVersionSource{&versionInd})
        .Field("_versionInd", &DataVersion::_versionInd);
}

} // namespace OrvantaTools::ECSGame
