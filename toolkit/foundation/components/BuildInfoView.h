#pragma once

#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Shows the description of this build.
class BuildInfoView : public Component {
public:
    Ref<Text> buildInfo;

    static void Describe(TypeBuilder<BuildInfoView>& type);

protected:
    void OnActivated() override;
};

} // namespace OrvantaTools
