#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

enum class OperatingSystem { Linux, Android, IOS };

/// "Linux", "Android" or "iOS".
std::string ToString(OperatingSystem system);

/// What does not change while the app runs.
struct DeviceFacts {
    OperatingSystem system = OperatingSystem::Linux;
    bool isEditor = false; ///< Whether the game runs inside an authoring tool.
    std::string model;
    int processorCount = 1;
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;    ///< 0 when unknown.
    std::string language = "en"; ///< A tag such as "uk" or "zh-TW"; empty when no language is identified.
    std::string cultureLanguage; ///< The three-letter language name of the current culture, where known.
};

struct AppFacts {
    std::string company = "Orvanta";
    std::string productName = "Marlox";
    std::string identifier = "com.orvanta.marlox";
    std::string version = "1.0";
    std::string installMode = "DeveloperBuild";
    std::string installerName;
    bool isDebugBuild = false;
    bool isPlaying = true; ///< False in the edit mode of an authoring tool.
};

/// Bytes; 0 for what the platform does not know.
struct MemoryFigures {
    std::int64_t reserved = 0;  ///< Held by the process.
    std::int64_t allocated = 0; ///< The part of `reserved` that is in use.
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
    std::int64_t graphicsDriver = 0;
};

/// Facts and figures of the device, the app and its process.
class Device {
public:
    virtual ~Device() = default;

    virtual bool internetReachable() const = 0;
    virtual MemoryFigures memory() const = 0;
    /// The processor time of every process that the system lists, summed.
    virtual std::chrono::duration<double> totalProcessorTime() const = 0;
    /// The text of "/proc/stat"; nothing when it cannot be read.
    virtual std::optional<std::string> ReadProcStat() const = 0;

    DeviceFacts facts;
    AppFacts app;
};

} // namespace Engine
