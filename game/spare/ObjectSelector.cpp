/*
 * Settles which of the listed objects is active, once, and leaves the resolved choice in `index`.
 */
#include "game/spare/ObjectSelector.h"

#include "toolkit/foundation/math/RandomDraws.h"

namespace HcUtils {

void ObjectSelector::Describe(TypeBuilder<ObjectSelector>& type) {
    type.Field("index", &ObjectSelector::index).Field("objects", &ObjectSelector::objects);
}

void ObjectSelector::OnCreated() {
    const int count = static_cast<int>(objects.size());
    if (index < 0)
        index = Utils::RandomInd(count);
    // An empty list would mean a division by zero. With 3 objects, index 4 becomes 1.
    if (count > 0)
        index %= count;
    for (int i = 0; i < count; ++i)
        objects[i]->SetActive(i == index);
}

} // namespace HcUtils
