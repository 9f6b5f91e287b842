#pragma once

// What differs between the systems Orvandel runs on, behind one small
// interface. Each system has its own file (nix/platform_nix.cpp for Linux
// and other Unix desktops, windows/platform_windows.cpp for Windows); the
// build compiles the one that applies, so no other part of the program asks
// which system it is on. Qt Core only.

#include <QStringList>

#include <cstddef>

namespace orvandel::platform {

// Runs first in main(), before Qt starts: settings the process needs from its
// system.
void prepareProcess();

// For the options that answer on the command line (`--check`, `--help`):
// standard input and output reach the console or the files they were
// redirected to, as bytes (UTF-8, no line-end translation), and the console
// shows UTF-8 text.
void useCommandLineConsole();

// The Chinese interface fonts this system commonly has, most wanted first.
QStringList preferredChineseFamilies();

// The size of the calling thread's stack in bytes, or 0 when it has no limit
// or the system will not tell.
std::size_t threadStackBytes();

} // namespace orvandel::platform
