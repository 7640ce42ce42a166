#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

#include <cstdint>
#include <vector>

namespace OrvantaTools {

/// Picks nicknames from a list: the built-in one, unless an asset replaces it.
class NicknameGenerator : public SettingsScriptable<NicknameGenerator> {
public:
    std::vector<std::string> options; ///< A name that is listed twice is twice as likely.

    NicknameGenerator();

    /// Nothing when the list is empty.
    static std::optional<std::string> GetRandomNickname();
    /// The same name for the same id, chosen by the magnitude of its low 32 bits. `OutOfRangeError` when the
    /// list is empty, or when those bits are the lowest integer, which has no magnitude.
    static std::string GetNickname(std::int64_t id);

    static void Describe(TypeBuilder<NicknameGenerator>& type);
};

} // namespace OrvantaTools
