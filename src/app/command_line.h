#pragma once

// The options that answer on the terminal and open no window.

#include <optional>

namespace orvandel {

// Runs `--check` or `--help` and returns the exit status; nothing for any
// other command line, which starts the program's windows.
std::optional<int> runCommandLineTool(int argc, char* argv[]);

} // namespace orvandel
