#include "toolkit/foundation/reflection/EnumValues.h"

namespace OrvantaTools::Utils {

std::vector<Value> EnumValues(const TypeDescriptor& enumType) {
    return ConvertAll(enumType.enumValues, [&](const TypeDescriptor::EnumValue& named) {
        Value boxed = enumType.Create();
        enumType.operations.setNumber(boxed.address(), named.value);
        return boxed;
    });
}

} // namespace OrvantaTools::Utils
