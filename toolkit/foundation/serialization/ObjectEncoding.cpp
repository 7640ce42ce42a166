/*
 * Converts described objects to Base64 text by way of JSON, and reads JSON bytes back into a newly
 * created object of the requested type.
 */
#include "toolkit/foundation/serialization/ObjectEncoding.h"

#include "engine/scene/PlainJson.h"

namespace OrvantaTools::SerializationUtils {

std::optional<std::string> EncodeToString(const Value& object) {
    if (!object)
        return std::nullopt;
    const std::string json = PlainJson::Write(object);
    return EncodeToString(Bytes(json.begin(), json.end()));
}

Value Deserialize(const TypeDescriptor& type, const Bytes& bytes, int length) {
    // Of the negative lengths only -1 is allowed; a length equal to the byte count is too.
    if (length < -1 || length > std::ssize(bytes))
        Utils::ThrowIndexOutOfRange(length, Utils::CountOf(bytes));
    Value object = type.Create();
    PlainJson::Overwrite(object,
                         std::string(bytes.begin(), length == -1 ? bytes.end() : bytes.begin() + length));
    return object;
}

} // namespace OrvantaTools::SerializationUtils
