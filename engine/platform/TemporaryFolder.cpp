/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include "engine/core/Errors.h"

#include <cstdlib>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "marlox-XXXXXX";
    // `mkdtemp` writes the final name over the X's in `pattern`.
    if (!::mkdtemp(pattern.data()))
        throw IOError("cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // An exception leaving a destructor would end the program, so a failed deletion is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Engine
