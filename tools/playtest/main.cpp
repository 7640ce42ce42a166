/*
 * Parses the command line, picks the script's source and turns the result of RunScript into the
 * exit code.
 */
#include "tools/playtest/Script.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int count, char** words) {
    using namespace Playtest;
    try {
        const Options options = Options::Parse(std::vector<std::string>(words + 1, words + count));
        std::ifstream file(options.script);
        // Opening a directory can succeed on some platforms, hence the separate test. With no
        // script named, the stream's failed open is ignored.
        if (!options.script.empty() && (!file || std::filesystem::is_directory(options.script)))
            throw CommandError("cannot read " + options.script.string());
        std::istream& script = options.script.empty() ? std::cin : file;
        return RunScript(options, script, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n' << Options::usage << '\n';
        return EXIT_FAILURE;
    }
}
