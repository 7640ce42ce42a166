#pragma once

#include "engine/core/Task.h"
#include "toolkit/foundation/Toolkit.h"

#include <functional>
#include <string>

/// Hands a text to whichever app the player picks.
namespace OrvantaTools::ShareManager {

using Response = std::function<void(bool confirmed)>;

/// Opens the device's share sheet. That reports nothing back, so `onResponse` is never called.
void Share(const std::string& text, const std::string& title = {}, const Response& onResponse = {});
void Share(const std::string& text, const Response& onResponse);

/// Shows a look-alike of the share sheet and, once it has closed, tells `onResponse` whether it was
/// confirmed. An error on the way goes to the log unless the task is awaited.
Task<> ShowEmulation(std::string text, std::string title, Response onResponse = {});

} // namespace OrvantaTools::ShareManager
