#include "toolkit/ui/mail/EmailToDevs.h"

#include "engine/platform/Platform.h"
#include "toolkit/foundation/settings/BuildInfo.h"
#include "toolkit/foundation/text/StringUtils.h"
#include "toolkit/ui/mail/Email.h"
#include "toolkit/ui/mail/MailConfiguration.h"

#include <fmt/format.h>

namespace OrvantaTools::EmailToDevs {
namespace {

Task<std::string> SendWithSubject(std::string subject, std::string body) {
    const MailConfiguration account = MailConfiguration::current();
    if (account.EmailReceiver.empty() || account.SMTPSenderGmail.empty() ||
        account.SMTPSenderGmailPass.empty())
        co_return std::string(Email::sendError);
    co_return co_await Email::SendFromGoogleSMTPServer(account.EmailReceiver, std::move(subject),
                                                       std::move(body), account.SMTPSenderGmail,
                                                       account.SMTPSenderGmailPass);
}

} // namespace

Task<std::string> Send(std::string_view title, std::string body) {
    return SendWithSubject(GetEmailTitle(title), std::move(body));
}

Task<std::string> Send(std::string body) {
    std::string subject = GetTitleFromBody(body);
    return SendWithSubject(std::move(subject), std::move(body));
}

std::string GetEmailTitle(std::string_view title) {
    const Device& device = Platform::current().device();
    const LocalTime now = Platform::current().clock().localNow();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{} from {} {} {:02}:{:02} build {}", title, device.app.productName,
                       device.facts.model, time.hours().count(), time.minutes().count(),
                       BuildInfoManager::buildInfo());
}

std::string GetTitleFromBody(std::string_view body) {
    constexpr int longestTitle = 30;
    if (StringUtils::LengthSafe(body) < longestTitle)
        return std::string(body);
    return StringUtils::FirstLine(StringUtils::ClampLength(body, longestTitle));
}

} // namespace OrvantaTools::EmailToDevs
