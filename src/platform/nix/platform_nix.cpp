#include "platform/platform.h"

#include <QtGlobal>

#include <sys/resource.h>

namespace orvandel::platform {

void prepareProcess()
{
    // Without a desktop session bus, D-Bus would autolaunch a bus daemon that
    // outlives the program and writes under HOME; do without one instead.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void useCommandLineConsole()
{
    // A terminal's streams are bytes already.
}

QStringList preferredChineseFamilies()
{
    // Qt's font database is what fontconfig reports as installed. The designs
    // were drawn with WenQuanYi Micro Hei; Noto Sans CJK SC is the other font
    // Debian desktops commonly have.
    return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
}

std::size_t threadStackBytes()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return std::size_t(limit.rlim_cur);
}

} // namespace orvandel::platform
