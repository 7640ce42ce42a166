#pragma once

#include "engine/core/Task.h"
#include "toolkit/foundation/Toolkit.h"

#include <string>
#include <string_view>

/// Mail to the developers, through the account of `MailConfiguration`.
namespace OrvantaTools::EmailToDevs {

/// Sends `body` under `GetEmailTitle` of the title. Gives the empty text when the message was accepted, else
/// `Email::sendError`; a build without an account gives that at once.
Task<std::string> Send(std::string_view title, std::string body);
/// Sends `body` under `GetTitleFromBody` of it.
Task<std::string> Send(std::string body);

/// `title`, followed by the product, the device, the local time and the build.
std::string GetEmailTitle(std::string_view title);
/// A body of less than 30 characters as it is; of a longer one, the first line up to that length.
std::string GetTitleFromBody(std::string_view body);

} // namespace OrvantaTools::EmailToDevs
