/*
 * Switches both lists of outline objects together and describes the component to the registry.
 */
#include "toolkit/ui/effects/Outlinable.h"

namespace OrvantaTools {

// The getter looks only at the first of `outlinables`, so with that list empty it stays false even
// after the clones are switched on.
void Outlinable::setOutlined(bool outlined) {
    for (const Ref<GameObject> outline : outlinables)
        outline->SetActive(outlined);
    for (const Ref<GameObject> clone : cloneOverOutlinables)
        clone->SetActive(outlined);
}

void Outlinable::Describe(TypeBuilder<Outlinable>& type) {
    type.Field("outlinables", &Outlinable::outlinables)
        .Field("cloneOverOutlinables", &Outlinable::cloneOverOutlinables)
        .Field("outlineMat", &Outlinable::outlineMat)
        .Field("weldDist", &Outlinable::weldDist)
        .Property("outlined", &Outlinable::outlined, &Outlinable::setOutlined);
}

} // namespace OrvantaTools
