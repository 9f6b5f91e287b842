#pragma once

// Checks scripts for `orvandel --check`.

#include "zenscript/tokens.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace orvandel::zenscript {

// Reads UTF-8 lines from `in` (ended by "\n", "\r\n" or "\r") and writes one
// answer per line to `out`: "OK" or "ERROR <position>: <message>". Returns 0
// when every line loads, 1 otherwise.
int checkLines(std::istream& in, std::ostream& out, Engine engine);

// Reads each named file ("-": standard input) as one script and writes its
// problems as "FILE:LINE:COLUMN: 错误：…", then a verdict line. Returns 0 when
// every file loads and 1 otherwise; 2, with only a message on `err`, when a
// file cannot be read.
int checkFiles(const std::vector<std::string>& names, Engine engine, std::istream& in,
               std::ostream& out, std::ostream& err);

} // namespace orvandel::zenscript
