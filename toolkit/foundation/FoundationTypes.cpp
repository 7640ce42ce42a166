/*
 * Hands the foundation's types to one module as template arguments of `Add`, so the selection is
 * fixed at compile time. The calls sort them loosely, with components, settings and plain values
 * mostly apart. Nothing is discovered on its own here: a type joins by being named in one of the
 * lists.
 */
#include "toolkit/foundation/FoundationTypes.h"

#include "toolkit/foundation/animation/ImgAndShadow.h"
#include "toolkit/foundation/authoring/OVTLocalSettings.h"
#include "toolkit/foundation/authoring/SceneField.h"
#include "toolkit/foundation/authoring/UpdateArtResourcesSettings.h"
#include "toolkit/foundation/balance/ConfigExportImport.h"
#include "toolkit/foundation/components/BuildInfoView.h"
#include "toolkit/foundation/components/EnabledWhenDefine.h"
#include "toolkit/foundation/components/InternetProgressView.h"
#include "toolkit/foundation/components/Markers.h"
#include "toolkit/foundation/components/TouchMovedRecently.h"
#include "toolkit/foundation/math/ExpFormula.h"
#include "toolkit/foundation/scene/OVTGameRoot.h"
#include "toolkit/foundation/scene/OrvantaManager.h"
#include "toolkit/foundation/serialization/SerializableVector.h"
#include "toolkit/foundation/settings/BuildInfo.h"
#include "toolkit/foundation/settings/BuildMode.h"
#include "toolkit/foundation/settings/DebugSettings.h"
#include "toolkit/foundation/settings/DefinesSettings.h"
#include "toolkit/foundation/settings/FrameRate.h"
#include "toolkit/foundation/settings/OVTSettings.h"
#include "toolkit/foundation/text/NicknameGenerator.h"

namespace OrvantaTools {

// To register another foundation type, include its header above and name it in one of these calls.
// Types of the layers above have no place here, since the foundation cannot include their headers.
void AddFoundationTypes(CodeModule& module) {
    module.Add<OVTGameRoot, OrvantaManager, BalanceSettings, ConfigExportImport>();
    module.Add<EnabledWhenDefine, TouchMovedRecently, DestroyOnAwake, CallOnEnable, LogOnEnable>();
    // `SpriteAndShadow` and `ImgAndShadow` are plain structs and not components, yet both describe
    // themselves as serializable and so are listed as well.
    module.Add<BuildInfoView, InternetProgressView, SpriteAndShadow, ImgAndShadow>();
    module.Add<OVTSettings, DefinesSettings, DebugSettings, FrameRateSettings, BuildModeSettings, BuildInfo,
               NicknameGenerator>();
    module.Add<BuildModeType, TargetPlatform, SerializableVector2, SerializableVector3, ExpFormula>();
    module.Add<OVTLocalSettings, UpdateArtResourcesSettings, SceneField, ProjectSettingItemConfig, HowToApply,
               HowToApplyCantSetup>();
}

} // namespace OrvantaTools
