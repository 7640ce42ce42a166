#pragma once

#include "engine/scene/Lifetime.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Marks an object that is only there for the authors: it is gone by the end of its first frame.
class DestroyOnAwake : public Component {
protected:
    void OnCreated() override { Destroy(gameObject()); }
};

/// Places for a developer to break or log when an object is switched on or off. Both do nothing.
class CallOnEnable : public Component {};
class LogOnEnable : public Component {};

} // namespace OrvantaTools
