/*
 * Reports whether a number was cut by comparing the typed value with the kept one.
 */
#include "toolkit/debug/performance/views/LimitNote.h"

#include "engine/scene/GameObject.h"

#include <utility>

namespace OrvantaTools::DebugTools {

void ShowLimit(InputField& input, Text& note, std::int64_t typed, std::int64_t kept, std::string limit) {
    // Runs in both cases, so a note from an earlier cut disappears once a number is kept as typed.
    note.gameObject()->SetActive(kept != typed);
    if (kept == typed)
        return;
    input.setText(std::to_string(kept));
    note.setText(std::move(limit));
}

} // namespace OrvantaTools::DebugTools
