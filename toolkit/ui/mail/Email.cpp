#include "toolkit/ui/mail/Email.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"
#include "engine/platform/Platform.h"
#include "toolkit/foundation/text/StringUtils.h"
#include "toolkit/ui/mail/MailConfiguration.h"

#include <fmt/format.h>

namespace OrvantaTools::Email {

Task<std::string> SendFromGoogleSMTPServer(std::string receiverEmail, std::string title, std::string body,
                                           std::string senderGMail, std::string senderGMailPass) {
    for (const std::string& address : {senderGMail, receiverEmail})
        if (!IsMailAddress(address))
            throw FormatError(fmt::format("\"{}\" is not a mail address", address));
    const std::string host = MailConfiguration::current().SMTPServerHost;
    if (host.empty())
        co_return std::string(sendError);

    std::future<bool> accepted = Platform::current().mail().Send({
        .host = host,
        .sender = std::move(senderGMail),
        .password = std::move(senderGMailPass),
        .receiver = std::move(receiverEmail),
        .subject = std::move(title),
        .body = std::move(body),
    });
    co_await Until([&] { return accepted.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return std::string(accepted.get() ? "" : sendError);
}

void SendFromDefaultApplication(std::string_view receiverEmail, std::string_view title,
                                std::string_view body) {
    Platform::current().shell().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", receiverEmail, EscapeURL(title), EscapeURL(body)));
}

std::string EscapeURL(std::string_view text) {
    return StringUtils::Replace(EscapeUrlQuery(text), "+", "%20");
}

} // namespace OrvantaTools::Email
