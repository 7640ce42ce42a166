#include "toolkit/ui/consent/GDPRView.h"

#include "engine/platform/Platform.h"

namespace OrvantaTools::UI {
namespace {

void Open(const std::string& androidUrl, const std::string& otherUrl) {
    Platform& platform = Platform::current();
    const bool android = platform.device().facts.system == OperatingSystem::Android;
    platform.shell().OpenUrl(android && !androidUrl.empty() ? androidUrl : otherUrl);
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
