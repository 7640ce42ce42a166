/*
 * Puts together the module of the application's types and finds the folders that its content is
 * read from.
 */
#include "app/Application.h"

#include "engine/core/Errors.h"
#include "game/Game.h"
#include "game/GameTypes.h"
#include "toolkit/ECSGame/ECSGameTypes.h"
#include "toolkit/debug/DebugTypes.h"
#include "toolkit/foundation/FoundationTypes.h"
#include "toolkit/ui/UITypes.h"

namespace Marlox::Application {

void AddTypes(CodeModule& module) {
    AddMarloxTypes(module);
    AddFoundationTypes(module);
    AddUITypes(module);
    OrvantaTools::ECSGame::AddECSGameTypes(module);
    AddDebugTypes(module);
    AddBaseHCTypes(module);
}

CodeModule Module() {
    CodeModule module{"Marlox", "Marlox, Version=1.0"};
    AddTypes(module);
    return module;
}

std::vector<std::filesystem::path> FindContent() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // The root has no relative path, which ends the search. For a program at /opt/marlox/bin/game
    // this tries /opt/marlox/bin/content, /opt/marlox/content, /opt/content and /content.
    for (std::filesystem::path folder = program; folder.has_relative_path();) {
        folder = folder.parent_path();
        // With the error code, a folder that cannot be looked into counts as having no content,
        // and the search goes on.
        if (std::error_code unreadable; std::filesystem::is_directory(folder / "content", unreadable))
            return {folder / "content", program.parent_path() / "generated"};
    }
    throw ContentError("there is no content folder beside or above " + program.string());
}

} // namespace Marlox::Application
