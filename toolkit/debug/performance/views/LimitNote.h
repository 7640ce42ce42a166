#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "toolkit/foundation/Toolkit.h"

#include <cstdint>
#include <string>

namespace OrvantaTools::DebugTools {

/// Tells the tester what became of a typed number. When it was cut to a limit, the input shows the number
/// that was kept and the note, shown, gives the limit; when it was kept as typed, the note is hidden.
void ShowLimit(InputField& input, Text& note, std::int64_t typed, std::int64_t kept, std::string limit);

} // namespace OrvantaTools::DebugTools
