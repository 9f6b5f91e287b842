#include "platform/platform.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

namespace orvandel::platform {
namespace {

bool hasStream(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
        && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

UINT consoleCodePageBefore = 0;

void restoreConsoleCodePage()
{
    SetConsoleOutputCP(consoleCodePageBefore);
}

} // namespace

void prepareProcess()
{
    // Windows needs nothing before Qt starts: DPI awareness and the UTF-8
    // code page come from the manifest.
}

void useCommandLineConsole()
{
    // The program is a window program, so double-clicking it opens no console;
    // started from cmd or PowerShell it borrows theirs for what the user did
    // not redirect to a file or pipe.
    const bool in = hasStream(STD_INPUT_HANDLE);
    const bool out = hasStream(STD_OUTPUT_HANDLE);
    const bool err = hasStream(STD_ERROR_HANDLE);
    const bool console = AttachConsole(ATTACH_PARENT_PROCESS);
    if (console && !in)
        std::freopen("CONIN$", "r", stdin);
    if (console && !out)
        std::freopen("CONOUT$", "w", stdout);
    if (console && !err)
        std::freopen("CONOUT$", "w", stderr);
    // Bytes as they are: a "\x1A" in a script is no end of input, and the
    // answers end lines with "\n" as on every other system.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The console shows the UTF-8 answers as text, also those piped through
    // `more`. The code page is put back on exit where the answers went to the
    // console directly; a program reading them from a pipe may still be
    // writing them to the console after we end, so there it stays UTF-8.
    const bool piped = out && GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE;
    const UINT before = console ? GetConsoleOutputCP() : 0;
    if ((!out || piped) && before != 0 && before != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)
        && !out) {
        consoleCodePageBefore = before;
        std::atexit(restoreConsoleCodePage);
    }
}

QStringList preferredChineseFamilies()
{
    // Windows' own Chinese interface fonts: YaHei since Vista, SimSun before.
    return {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
            QStringLiteral("SimSun")};
}

std::size_t threadStackBytes()
{
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    return std::size_t(high - low);
}

} // namespace orvandel::platform
