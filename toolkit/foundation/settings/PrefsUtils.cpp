#include "toolkit/foundation/settings/PrefsUtils.h"

#include "engine/platform/Platform.h"
#include "toolkit/foundation/serialization/SerializationUtils.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>

namespace OrvantaTools::PrefsUtils {
namespace {

PreferenceStore& Store() {
    return Platform::current().preferences();
}

} // namespace

bool GetBool(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

double GetDouble(std::string_view key, double defaultVal) {
    if (!Store().HasKey(key))
        return defaultVal;
    const std::optional<Bytes> bytes = SerializationUtils::DecodeFromString(Store().GetString(key));
    if (!bytes || bytes->size() < sizeof(double))
        throw FormatError(fmt::format("the preference \"{}\" does not hold eight bytes", key));
    return BinaryReader(*bytes).ReadDouble();
}

void SetDouble(std::string_view key, double val) {
    BinaryWriter writer;
    writer.WriteDouble(val);
    Store().SetString(key, SerializationUtils::EncodeToString(writer.bytes()));
}

std::optional<std::int64_t> TryGetEnumNumber(std::string_view key, const TypeDescriptor& enumType) {
    const std::string text = Store().GetString(key);
    if (const std::optional<int> number = StringUtils::ParseInt(text))
        return *number;
    return enumType.EnumNumber(text);
}

void SetEnumNumber(std::string_view key, const TypeDescriptor& enumType, std::int64_t number) {
    Store().SetString(key, enumType.EnumName(number));
}

} // namespace OrvantaTools::PrefsUtils
