#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// The toolkit's root: it survives scene loads and applies the frame rate. One is made at start-up unless the
/// first scene holds one.
class OVTGameRoot : public Component {
public:
    /// The root that was created last.
    static Ref<OVTGameRoot> instance() { return instance_; }

    static void Describe(TypeBuilder<OVTGameRoot>& type);

protected:
    void OnCreated() override;

private:
    static void InitOnStart();

    static inline Ref<OVTGameRoot> instance_;
};

} // namespace OrvantaTools
