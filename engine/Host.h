#pragma once

#include "engine/platform/Platform.h"
#include "engine/reflect/Registry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// One run of the program: its types, its content, its scene and its frames. There is one at a time, and when
/// it goes nothing of the run is left over.
class Host {
public:
    /// A file in an earlier content folder hides that of a later one. `platform` must outlive the host.
    Host(Platform& platform, CodeModule application, std::vector<std::filesystem::path> contentFolders);
    Host(const Host&) = delete;
    ~Host();

    /// Loads the first scene and runs the start-up hooks. Throws `ContentError`.
    void Start(const std::string& scene);

    /// Takes the platform's events and, while the app is in the foreground, runs one frame, as long as the
    /// time that the platform's clock has moved since the last. False once the app has quit.
    bool RunFrame();
    /// Runs frames at the target rate until the app quits.
    void Run();
    /// Tells the components that the app quits, unless they have been told.
    void Quit();

private:
    void Follow(AppState state);
    void Step();

    Platform& platform_;
    Platform::Scope scope_;
    AppState state_ = AppState::Foreground;
    double lastFrameTime_;
};

} // namespace Engine
