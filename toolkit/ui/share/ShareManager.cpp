#include "toolkit/ui/share/ShareManager.h"

#include "engine/platform/Platform.h"

namespace OrvantaTools::ShareManager {

void Share(const std::string& text, const std::string& title, const Response&) {
    Platform::current().shell().Share(text, title);
}

void Share(const std::string& text, const Response& onResponse) {
    Share(text, {}, onResponse);
}

} // namespace OrvantaTools::ShareManager
