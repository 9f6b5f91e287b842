#pragma once

// Checks scripts for `orvandel --check`.

#include "zenscript/tokens.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace orvandel::zenscript {

// Reads UTF-8 lines from `in` (ended by "\n", "\r\n" or "\r") and writes one
// answer per line to `out`: "OK", "ERROR <position>: <message>" or, with
// `kinds`, for a line that loads but that the game would skip, one
// "WARNING <position>: <message>" per problem, tab-separated. Returns 1 when
// a line does not load, else 3 when one would be skipped, else 0.
int checkLines(std::istream& in, std::ostream& out, Engine engine, bool kinds);

// Reads each named file ("-": standard input) as one script and writes its
// syntax problems as "FILE:LINE:COLUMN: 错误：…", then, with `kinds`, the
// problems of statements the game would skip as "FILE:LINE:COLUMN: 警告：…",
// then a verdict line. Returns 1 when a file does not load, else 3 when
// statements would be skipped, else 0; 2, with only a message on `err`, when
// a file cannot be read.
int checkFiles(const std::vector<std::string>& names, Engine engine, bool kinds, std::istream& in,
               std::ostream& out, std::ostream& err);

} // namespace orvandel::zenscript
