#include "app/command_line.h"

#include "platform/platform.h"
#include "zenscript/check_stream.h"

#include <cstring>
#include <iostream>

namespace orvandel {
namespace {

constexpr const char* kUsage =
    "用法：orvandel [--check | --help]\n"
    "\n"
    "  （不带参数）  打开 Orvandel 的窗口。\n"
    "  --check       不打开窗口，从标准输入逐行检查 ZenScript 语句能否被游戏加载，\n"
    "                每行输出 OK 或 ERROR <位置>: <说明>；每行都通过时退出码为 0，否则为 1。\n"
    "                只读取标准输入，例如：orvandel --check < scripts/recipes.zs\n"
    "  --help        显示本说明。\n";

} // namespace

std::optional<int> runCommandLineTool(int argc, char* argv[])
{
    if (argc < 2)
        return std::nullopt;
    const bool check = std::strcmp(argv[1], "--check") == 0;
    const bool help = std::strcmp(argv[1], "--help") == 0;
    if (!check && !help)
        return std::nullopt;
    platform::useCommandLineConsole();
    if (argc > 2) {
        // A file name would suggest the check reads files; it reads only stdin.
        std::cerr << kUsage;
        return 2;
    }
    if (help) {
        std::cout << kUsage;
        return 0;
    }
    std::ios::sync_with_stdio(false);
    return zenscript::checkLines(std::cin, std::cout);
}

} // namespace orvandel
