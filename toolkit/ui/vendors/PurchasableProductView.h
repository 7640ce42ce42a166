#pragma once

#include "engine/scene/Component.h"
#include "toolkit/foundation/Toolkit.h"

namespace OrvantaTools {

/// Base of the views of products that can be bought. Purchases are switched off, so it does nothing.
class PurchasableProductView : public Component {
public:
    static void Describe(TypeBuilder<PurchasableProductView>&) {}
};

} // namespace OrvantaTools
