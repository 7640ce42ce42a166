#pragma once

#include "toolkit/foundation/settings/SettingsScriptable.h"

namespace OrvantaTools {

/// Where this build came from. The build writes the asset into its own folder.
class BuildInfo : public SettingsScriptable<BuildInfo> {
public:
    std::string branch;
    std::string commitHash;
    std::string buildVersion; ///< The build number; "0" stands for that of the cloud build.
    std::string builtFrom;
    std::string cloudBuildTargetName;
    bool isCloud = false;
    std::string cloudBuildNumber;
    bool readyToRelease = false;
    std::string dateString;

    std::string platform() const;
    std::string commitHashShort() const;
    /// The version of the save data, from the `DataVersionSource`; "0" in a program without one.
    std::string dataVersion() const;
    std::string readyToReleaseString() const { return readyToRelease ? "RTR" : "NFR"; }

    /// One line, such as "1.0(57)-1-Release-RTR-Android-0123456789-Cloud#57-05.03.24".
    std::string ToString() const;
    /// Today's local date in the form of `dateString`.
    static std::string CreateDateStringNow();

    static void Describe(TypeBuilder<BuildInfo>& type);

protected:
    bool inRepository() const override { return false; }
};

namespace BuildInfoManager {

/// The description of this build, made once a run. Making it writes the values of the cloud build service's
/// manifest, content/CloudBuildManifest.json, into `BuildInfo`.
const std::string& buildInfo();

} // namespace BuildInfoManager

} // namespace OrvantaTools
