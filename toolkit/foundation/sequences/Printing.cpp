#include "toolkit/foundation/sequences/Printing.h"

#include "engine/core/PerRun.h"

namespace OrvantaTools::Utils {
namespace {
PerRun<std::vector<std::unique_ptr<std::string>>> pcSB;
} // namespace

std::unique_ptr<std::string> GetPCSB() {
    if (pcSB->empty())
        return std::make_unique<std::string>();
    std::unique_ptr<std::string> builder = std::move(pcSB->back());
    pcSB->pop_back();
    return builder;
}

void ReturnPCSB(std::unique_ptr<std::string> sb) {
    if (!sb)
        throw NullReferenceError("no text builder to return");
    sb->clear();
    pcSB->push_back(std::move(sb));
}

} // namespace OrvantaTools::Utils
