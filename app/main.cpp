/*
 * Runs the application on the desktop until it quits, and turns an exception into a message and a
 * failing exit code.
 */
#include "app/Application.h"
#include "engine/Host.h"
#include "engine/core/Log.h"
#include "engine/platform/desktop/DesktopPlatform.h"

#include <cstdlib>
#include <iostream>

int main() {
    using namespace Engine;
    namespace Application = Marlox::Application;
    try {
        DesktopPlatform platform;
        // The host keeps a reference to the platform, so the platform is declared first and
        // destroyed last.
        Host host(platform, Application::Module(), Application::FindContent());
        Log::Logged().Subscribe([](const LogEntry& entry) { std::cerr << Log::ToString(entry) + '\n'; });
        host.Start(Application::firstScene);
        host.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Marlox cannot run: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
