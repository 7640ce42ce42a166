/*
 * Connects the two buttons of the consent window to the shell's `OpenUrl`. The click handlers read
 * `GDPRSettings` when they run, not when they are subscribed, so they use the addresses of that
 * moment.
 */
#include "toolkit/ui/consent/GDPRView.h"

#include "engine/platform/Platform.h"
#include "toolkit/foundation/settings/TargetPlatform.h"

namespace OrvantaTools::UI {
namespace {

// An empty `otherUrl` gets no check and is passed on as it is.
void Open(const std::string& androidUrl, const std::string& otherUrl) {
    const bool android = TargetPlatformUtils::current() == TargetPlatform::Android;
    Platform::current().shell().OpenUrl(android && !androidUrl.empty() ? androidUrl : otherUrl);
}

} // namespace

void GDPRView::OnCreated() {
    termsOfUse->onClick.Subscribe(
        this, [] { Open(settings()->androidTermsOfUseURL, settings()->iOSTermsOfUseURL); });
    privacyPolicy->onClick.Subscribe(
        this, [] { Open(settings()->androidPrivacyPolicyURL, settings()->iOSPrivacyPolicyURL); });
}

void GDPRView::Describe(TypeBuilder<GDPRView>& type) {
    type.Field("termsOfUse", &GDPRView::termsOfUse).Field("privacyPolicy", &GDPRView::privacyPolicy);
}

} // namespace OrvantaTools::UI
