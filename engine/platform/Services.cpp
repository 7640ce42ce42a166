#include "engine/platform/Services.h"

#include <fmt/format.h>

namespace Engine {

std::string EscapeUrlQuery(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (unreserved.find(byte) != unreserved.npos)
            escaped += byte;
        else if (byte == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

} // namespace Engine
