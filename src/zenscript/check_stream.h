#pragma once

// Checks a script line by line, for `orvandel --check`.

#include <iosfwd>

namespace orvandel::zenscript {

// Reads UTF-8 lines from `in` (ended by "\n", "\r\n" or "\r") and writes one
// answer per line to `out`: "OK" or "ERROR <position>: <message>". Returns 0
// when every line loads, 1 otherwise.
int checkLines(std::istream& in, std::ostream& out);

} // namespace orvandel::zenscript
