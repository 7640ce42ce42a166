/*
 * Assembles the one-line description of the running build. The first request in a run copies the
 * cloud manifest's values into the shared BuildInfo instance, then formats that instance together
 * with facts from the platform, the build mode and the type registry. The result is kept, so later
 * changes to the settings do not show in it until the next run.
 */
#include "toolkit/foundation/settings/BuildInfo.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Resources.h"
#include "toolkit/foundation/UpperLayers.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/text/StringUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace OrvantaTools {
namespace {

// Empty until buildInfo() is first called in a run.
PerRun<std::optional<std::string>> description;

/// Null for a manifest that is not JSON.
Json ParseManifest(const std::string& text) {
    try {
        return ParseJson(text);
    } catch (const FormatError&) {
        // A null value is no object, so each lookup in TextOf then finds nothing and gives an
        // empty text.
        return {};
    }
}

std::string TextOf(const Json& manifestDict, const char* key) {
    const auto found = manifestDict.find(key);
    if (found == manifestDict.end() || found->is_null())
        return "";
    // Values that are not strings appear as JSON, so a build number of 57 becomes "57".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

void ApplyCloudManifest(BuildInfo& settings) {
    const std::optional<std::string> cloudManifest = Resources::TryReadFile("CloudBuildManifest.json");
    settings.isCloud = cloudManifest.has_value();
    // Without a manifest, the commit, branch, origin and build version keep what the asset holds.
    if (!cloudManifest) {
        settings.cloudBuildNumber = "-1";
        settings.cloudBuildTargetName = "";
        return;
    }
    const Json manifestDict = ParseManifest(*cloudManifest);
    settings.commitHash = TextOf(manifestDict, "scmCommitId");
    settings.branch = TextOf(manifestDict, "scmBranch");
    settings.cloudBuildNumber = TextOf(manifestDict, "buildNumber");
    settings.builtFrom = "Cloud#" + settings.cloudBuildNumber;
    settings.cloudBuildTargetName = TextOf(manifestDict, "cloudBuildTargetName");
    // Must follow the reading of cloudBuildNumber. A version other than "0" is kept.
    if (settings.buildVersion == "0")
        settings.buildVersion = settings.cloudBuildNumber;
}

} // namespace

std::string BuildInfo::platform() const {
    const DeviceFacts& facts = Platform::current().device().facts;
    // The editor takes precedence over the system it runs on.
    return facts.isEditor ? "Editor" : Engine::ToString(facts.system);
}

std::string BuildInfo::commitHashShort() const {
    return StringUtils::ClampLength(commitHash, 10);
}

std::string BuildInfo::dataVersion() const {
    // The first registered type with the attribute decides; further ones are not looked at.
    for (const TypeDescriptor* type : Registry::application().types)
        if (const auto* source = type->FindAttribute<DataVersionSource>())
            return std::to_string(source->versionInd());
    return "0";
}

std::string BuildInfo::ToString() const {
    // The order of the arguments is the order in the text, and empty parts still leave their
    // dashes.
    return fmt::format("{}({})-{}-{}-{}-{}-{}-{}-{}", Platform::current().device().app.version, buildVersion,
                       dataVersion(), EnumName(BuildModeSettings::mode()), readyToReleaseString(), platform(),
                       commitHashShort(), builtFrom, dateString);
}

std::string BuildInfo::CreateDateStringNow() {
    const std::chrono::year_month_day today(
        std::chrono::floor<std::chrono::days>(Platform::current().clock().localNow()));
    // Day, month and two-digit year: 5 March 2024 gives "05.03.24".
    return fmt::format("{:02}.{:02}.{:02}", static_cast<unsigned>(today.day()),
                       static_cast<unsigned>(today.month()), static_cast<int>(today.year()) % 100);
}

void BuildInfo::Describe(TypeBuilder<BuildInfo>& type) {
    type.Base<SettingsScriptable>()
        .Field("branch", &BuildInfo::branch)
        .Field("commitHash", &BuildInfo::commitHash)
        .Field("buildVersion", &BuildInfo::buildVersion)
        .Field("builtFrom", &BuildInfo::builtFrom)
        .Field("cloudBuildTargetName", &BuildInfo::cloudBuildTargetName)
        .Field("isCloud", &BuildInfo::isCloud)
        .Field("cloudBuildNumber", &BuildInfo::cloudBuildNumber)
        .Field("readyToRelease", &BuildInfo::readyToRelease)
        .Field("dateString", &BuildInfo::dateString);
}

const std::string& BuildInfoManager::buildInfo() {
    if (!*description) {
        // The manifest has to be applied before formatting, because ToString reads the build
        // version, commit and origin that it sets.
        ApplyCloudManifest(*BuildInfo::instance());
        *description = BuildInfo::instance()->ToString();
    }
    return **description;
}

} // namespace OrvantaTools
