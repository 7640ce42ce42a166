/*
 * Answers questions about the machine from SDL, the C library and the kernel's files under /proc
 * and /sys. The constructor fills in the facts that are read once; the other methods measure anew
 * on each call. A file that cannot be read turns into an empty text, and from there into 0,
 * instead of an error.
 */
#include "engine/platform/desktop/DesktopDevice.h"

#include "engine/core/Errors.h"
#include "engine/platform/Disk.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace Engine {
namespace {

std::optional<std::string> TryRead(const std::filesystem::path& file) {
    try {
        return Disk().Read(file);
    } catch (const IOError&) {
        return std::nullopt;
    }
}

/// The number that is word `index`, counted from 0, of `text`; 0 when there is none.
std::int64_t NumberAt(const std::string& text, int index) {
    // A failed extraction leaves 0 in `number`, which covers both a short text and a word that is
    // no number.
    std::istringstream words(text);
    for (std::string skipped; index > 0; --index)
        words >> skipped;
    std::int64_t number = 0;
    words >> number;
    return number;
}

std::string ModelName() {
    std::string name = TryRead("/sys/devices/virtual/dmi/id/product_name").value_or("");
    // For a text of nothing but blanks the search gives `npos`; adding 1 wraps to 0, so everything
    // is erased.
    name.erase(name.find_last_not_of(" \n") + 1);
    if (utsname system; name.empty() && ::uname(&system) == 0)
        return fmt::format("{} {}", +system.sysname, +system.machine);
    return name;
}

std::string LanguageTag() {
    // SDL returns the whole list as one block, so a single `SDL_free` releases the strings too.
    // The entry for an empty list has a null language.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language)
        return {};
    return first->country ? fmt::format("{}-{}", first->language, first->country) : first->language;
}

} // namespace

DesktopDevice::DesktopDevice() {
    facts.model = ModelName();
    facts.processorCount = SDL_GetCPUCount();
    facts.systemMemoryMB = SDL_GetSystemRAM();
    facts.language = LanguageTag();
#ifndef NDEBUG
    app.isDebugBuild = true;
#endif
}

bool DesktopDevice::internetReachable() const {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may be listed without an address.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Comparing both flags at once asks for running set and loopback clear. Nothing is sent,
        // so a connection to a local network is enough.
        reachable |= (family == AF_INET || family == AF_INET6) &&
                     (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    ::freeifaddrs(first);
    return reachable;
}

MemoryFigures DesktopDevice::memory() const {
    const struct mallinfo2 heap = ::mallinfo2();
    // Word 1 is the count of resident pages: 5000 pages of 4096 bytes make 20480000 bytes.
    const std::int64_t resident =
        NumberAt(TryRead("/proc/self/statm").value_or(""), 1) * ::sysconf(_SC_PAGESIZE);
    // Free heap blocks need not be resident, so the subtraction can drop below 0 and is cut there.
    // Blocks that malloc maps directly are in neither `arena` nor `uordblks`, hence `hblkhd` is
    // added to both.
    return {
        .reserved = resident,
        .allocated = std::max<std::int64_t>(resident - static_cast<std::int64_t>(heap.fordblks), 0),
        .heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
        .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
    };
}

std::chrono::duration<double> DesktopDevice::totalProcessorTime() const {
    // Counted from the state letter, which is word 0 after the name.
    constexpr int userTime = 11;
    constexpr int systemTime = 12;
    std::int64_t ticks = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // The entries of /proc that are named by a number are the processes.
        if (!SDL_isdigit(entry.path().filename().string().front()))
            continue;
        // The process's name, in brackets, may hold blanks; the fields are counted from its end.
        const std::string status = TryRead(entry.path() / "stat").value_or("");
        // The last bracket is sought because the name may hold brackets too. For a process that
        // ended meanwhile the text is empty, `npos` + 1 is 0, and it adds nothing.
        const std::string fields = status.substr(status.rfind(')') + 1);
        ticks += NumberAt(fields, userTime) + NumberAt(fields, systemTime);
    }
    // Ticks over ticks per second: 250 at 100 a second are 2.5 s. Processes that have ended are
    // not counted, so the sum can fall between calls.
    return std::chrono::duration<double>(ticks) / ::sysconf(_SC_CLK_TCK);
}

std::optional<std::string> DesktopDevice::ReadProcStat() const {
    return TryRead("/proc/stat");
}

} // namespace Engine
