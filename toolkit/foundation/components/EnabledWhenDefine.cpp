/*
 * Looks up the module once, at creation, and passes the answer on as the active state of `parent`;
 * later changes to `define` have no effect.
 */
#include "toolkit/foundation/components/EnabledWhenDefine.h"

#include "toolkit/foundation/scene/SceneObjects.h"
#include "toolkit/foundation/settings/DefinesSettings.h"

namespace OrvantaTools {

void EnabledWhenDefine::Describe(TypeBuilder<EnabledWhenDefine>& type) {
    type.Field("define", &EnabledWhenDefine::define).Field("parent", &EnabledWhenDefine::parent);
}

void EnabledWhenDefine::OnCreated() {
    Utils::SetActiveSafe(parent, DefinesSettings::Exists(define));
}

} // namespace OrvantaTools
