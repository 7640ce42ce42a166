/*
 * Keeps the list of live balance configurations and, in debug builds, loads saved values into
 * them. Each one registers on creation before it tries the import, so it is included in the count
 * that decides whether the import runs.
 */
#include "toolkit/foundation/balance/BalanceSettings.h"

#include "toolkit/foundation/balance/ConfigExportImport.h"
#include "toolkit/foundation/settings/BuildMode.h"

#include <algorithm>

namespace OrvantaTools {
namespace {
PerRun<std::vector<Ref<BalanceSettings>>> registered;
} // namespace

std::vector<Ref<BalanceSettings>>& BalanceSettings::instances() {
    return *registered;
}

void BalanceSettings::OnCreated() {
    registered->push_back(this);
}

void BalanceSettings::OnDisposed() {
    std::erase(*registered, this);
}

void BalanceSettings::LoadDebugBalanceIfNeeded(std::optional<std::string>& loadedText) {
    if (BuildModeSettings::release())
        return;
    if (StringUtils::IsNullOrEmpty(loadedText))
        loadedText = ConfigExportImport::TryReadFile();
    // With three sections in the text, the first two exported configurations import nothing and
    // the third triggers the import for all. An absent text counts as -1, which never matches.
    if (ConfigExportImport::GetConfigsCount(loadedText) ==
        std::ranges::count_if(*registered, ConfigExportImport::IsExported))
        ConfigExportImport::Import(loadedText);
}

} // namespace OrvantaTools
