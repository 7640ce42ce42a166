#pragma once

#include "app/Application.h"
#include "tools/playtest/Options.h"

#include <iosfwd>

namespace Playtest {

/// Starts the app, carries out `script` line by line up to the first command that fails, and quits the app.
/// Empty lines and those that begin with # are skipped. Results go to `out`. False, with the reasons on
/// `errors`, when a command failed or the app logged a fault.
bool RunScript(const Options& options, std::istream& script, std::ostream& out, std::ostream& errors,
               CodeModule application = Application::Module());

} // namespace Playtest
