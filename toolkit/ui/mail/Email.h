#pragma once

#include "engine/core/Task.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <string_view>

/// Plain-text mail to any address.
namespace OrvantaTools::Email {

/// The result of a send that failed, whatever the reason.
inline constexpr std::string_view sendError = "Error - can't send a message";

/// Sends in the background through the configured server, logged in as the sender. Gives the empty text when
/// the server accepted the message, else `sendError`. A malformed address ends the task with `FormatError`.
Task<std::string> SendFromGoogleSMTPServer(std::string receiverEmail, std::string title, std::string body,
                                           std::string senderGMail, std::string senderGMailPass);

/// Hands the message to the device's mail application.
void SendFromDefaultApplication(std::string_view receiverEmail, std::string_view title,
                                std::string_view body);

/// `text` percent-encoded, with a blank as "%20".
std::string EscapeURL(std::string_view text);

} // namespace OrvantaTools::Email
