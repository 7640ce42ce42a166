#pragma once

#include "toolkit/foundation/Toolkit.h"

#include <string>

namespace OrvantaTools {

/// The account that support mail is sent through. It comes from the CMake variables MARLOX_SMTP_HOST,
/// MARLOX_MAIL_RECEIVER, MARLOX_MAIL_SENDER and MARLOX_MAIL_PASSWORD, which are empty unless the build sets
/// them.
struct MailConfiguration {
    std::string SMTPServerHost;
    std::string EmailReceiver;
    std::string SMTPSenderGmail;
    std::string SMTPSenderGmailPass;

    /// The values of this run, which start as those of the build.
    static MailConfiguration& current();
};

} // namespace OrvantaTools
