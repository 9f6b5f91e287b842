#include "app/command_line.h"

#include "platform/platform.h"
#include "zenscript/check_stream.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace orvandel {
namespace {

constexpr const char* kUsage =
    "用法：orvandel [--check [--lines] [--engine mt3|fork] [--no-kinds] [文件...] | --help]\n"
    "\n"
    "  （不带参数）    打开 Orvandel 的窗口。\n"
    "  --check 文件... 不打开窗口，把每个文件当作一个完整的脚本，像游戏的 ZenScript 解析器那样检查\n"
    "                  能否加载，再检查游戏加载后会跳过哪些语句（方法不存在、参数个数不对、\n"
    "                  值的种类不对，如需要单个物品的地方写了 <ore:…>）。不写文件名或写 - 时读取标准输入。\n"
    "                  每个语法错误一行：文件:行:列: 错误：<说明>（<解析器的原话>），第一个就是游戏会报告的，\n"
    "                  其后的标为“之后的错误”；然后每个会被跳过的问题一行：文件:行:列: 警告：<说明>。\n"
    "                  每个文件最后一行是“可以加载”、“可以加载，但游戏会跳过 N 条语句”或“不能加载”。\n"
    "                  退出码：有文件不能加载时为 1，否则有语句会被跳过时为 3，否则为 0；\n"
    "                  有文件读不了时为 2（只显示原因）。\n"
    "                  例如：orvandel --check scripts/recipes.zs scripts/botania.zs\n"
    "  --lines         从标准输入逐行检查，每行当作一条单独的语句，每行输出 OK、\n"
    "                  ERROR <位置>: <说明> 或 WARNING <位置>: <说明>（与输出框的检查相同；\n"
    "                  一行有几个会被跳过的问题时，几个 WARNING 用制表符隔开）。\n"
    "  --engine mt3    按 MineTweaker 3.0.10（1.7.10 最后的正式版）的解析器检查（默认）。\n"
    "  --engine fork   按较新的解析器（维护中的 1.7.10 分支和以后的版本）检查；\n"
    "                  只查语法（会被跳过的语句按 MineTweaker 3.0.10 和 ModTweaker 2 的方法表判断，\n"
    "                  不适用于分支）。\n"
    "  --no-kinds      只查语法，不查会被跳过的语句。\n"
    "  --help          显示本说明。\n";

struct CheckOptions {
    bool lines = false;
    bool kinds = true;
    zenscript::Engine engine = zenscript::Engine::MineTweaker3;
    std::vector<std::string> files;
};

// The check's own options also start it when written without "--check"
// ("orvandel --lines < x.zs"): they mean nothing to the window program.
bool startsCheck(const char* word)
{
    for (const char* option : {"--check", "--lines", "--no-kinds", "--engine"}) {
        if (std::strcmp(word, option) == 0)
            return true;
    }
    return false;
}

// The words after "orvandel" (an initial "--check" aside); nothing when they
// make no sense.
std::optional<CheckOptions> readCheckOptions(int argc, char* argv[])
{
    CheckOptions options;
    bool onlyFiles = false;
    for (int i = std::strcmp(argv[1], "--check") == 0 ? 2 : 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (onlyFiles || word == "-" || !word.starts_with("-")) {
            options.files.push_back(word);
        } else if (word == "--") {
            onlyFiles = true;
        } else if (word == "--lines") {
            options.lines = true;
        } else if (word == "--no-kinds") {
            options.kinds = false;
        } else if (word == "--engine" && i + 1 < argc
                   && (std::strcmp(argv[i + 1], "mt3") == 0 || std::strcmp(argv[i + 1], "fork") == 0)) {
            options.engine = std::strcmp(argv[++i], "mt3") == 0 ? zenscript::Engine::MineTweaker3
                                                                : zenscript::Engine::Fork;
        } else {
            return std::nullopt;
        }
    }
    // Line by line reads standard input only.
    if (options.lines && !options.files.empty())
        return std::nullopt;
    // The API table is that of MineTweaker 3.0.10 and ModTweaker 2; the
    // fork's own API (and its ModTweaker) differs in ways it does not hold,
    // and a warning it cannot back is worse than none.
    if (options.engine == zenscript::Engine::Fork)
        options.kinds = false;
    return options;
}

} // namespace

std::optional<int> runCommandLineTool(int argc, char* argv[])
{
    if (argc < 2)
        return std::nullopt;
    const bool check = startsCheck(argv[1]);
    const bool help = std::strcmp(argv[1], "--help") == 0;
    if (!check && !help)
        return std::nullopt;
    platform::useCommandLineConsole();
    const std::optional<CheckOptions> options = check ? readCheckOptions(argc, argv) : CheckOptions{};
    if (!options || (help && argc > 2)) {
        std::cerr << kUsage;
        return 2;
    }
    if (help) {
        std::cout << kUsage;
        return 0;
    }
    std::ios::sync_with_stdio(false);
    if (options->lines)
        return zenscript::checkLines(std::cin, std::cout, options->engine, options->kinds);
    return zenscript::checkFiles(options->files, options->engine, options->kinds, std::cin, std::cout, std::cerr);
}

} // namespace orvandel
