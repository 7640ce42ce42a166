/*
 * Registers Decimal for reflection as a kind of its own, without listing fields.
 */
#include "toolkit/foundation/serialization/Decimal.h"

#include "engine/reflect/TypeBuilder.h"

namespace OrvantaTools {

void Decimal::Describe(TypeBuilder<Decimal>& type) {
    type.Kind(TypeKind::Decimal).FullName("decimal");
}

} // namespace OrvantaTools
