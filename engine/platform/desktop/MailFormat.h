#pragma once

#include "engine/platform/Services.h"

#include <ctime>
#include <string>

namespace Engine {

/// The message as it travels: short lines of ASCII from which a reader gets back the body's exact bytes.
/// Control characters in the subject, line breaks among them, become blanks. The addresses must have passed
/// `IsMailAddress`.
std::string FormatMail(const OutgoingMail& mail, std::time_t date);

} // namespace Engine
