// Orvandel's benchmark: start-up against a minimal Qt program, the splash,
// opening every page from the menu against a plain Qt window with the same
// controls, every statement row's click, and memory.
//   orvandel-bench [--quick]
//   orvandel-bench --pages [N]
//                     only the page openings, N of each (200)
//   orvandel-bench --open-pages N [plain]
//                     opens every page once and N times more from the menu
//                     (or its plain window), measuring nothing: for a
//                     profiler. Under valgrind --tool=callgrind
//                     --collect-atstart=no only the N measured spans,
//                     selection to first paint, are counted, one part per page
// Child modes (run by the benchmark itself):
//   --probe-startup   prints the monotonic time of the splash's first paint
//   --probe-memory    prints resident memory after start, after the first
//                     round of opening and closing every page, and after
//                     1,000 more rounds
//   --probe-notices   prints resident memory after one publish-and-notice
//                     cycle with a real message box, and after 2,000 more
#include "plain_window.h"
#include "probe.h"

#include "app/page_menu.h"
#include "app/start_up.h"
#include "toolkit/edit_box.h"
#include "toolkit/operations.h"
#include "toolkit/window.h"
#include "zenscript/checker.h"
#include "zenscript/kind_check.h"
#include "zenscript/script_kinds.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ORVANDEL_TOGGLE_PROFILER_COUNT() CALLGRIND_TOGGLE_COLLECT
#define ORVANDEL_PROFILER_PART(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define ORVANDEL_TOGGLE_PROFILER_COUNT()
#define ORVANDEL_PROFILER_PART(name)
#endif

using namespace orvandel;

namespace {

struct Stats {
    double median = 0;
    double p99 = 0;
};

Stats statsOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, std::size_t(q * double(samples.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99)};
}

QString program(const char* name)
{
    return QCoreApplication::applicationDirPath() + "/" + name;
}

// Milliseconds from the child's start to its first paint, or -1.
double startupSample(const QString& path)
{
    QProcess child;
    const long long started = monotonicMicroseconds();
    child.start(path, {"--probe-startup"});
    child.waitForFinished(30000);
    const long long painted = child.readAllStandardOutput().trimmed().toLongLong();
    return painted > started ? double(painted - started) / 1000.0 : -1;
}

// Start-up of both programs, run in turns so that whatever else the machine
// does weighs on both alike.
std::pair<std::vector<double>, std::vector<double>> startupSamples(int runs)
{
    std::vector<double> orvandel, baseline;
    for (int i = 0; i < runs; ++i) {
        if (const double ms = startupSample(program("orvandel-bench")); ms >= 0)
            orvandel.push_back(ms);
        if (const double ms = startupSample(program("orvandel-baseline")); ms >= 0)
            baseline.push_back(ms);
    }
    return {orvandel, baseline};
}

void addLeaves(QMenu* menu, std::vector<QAction*>& leaves)
{
    for (QAction* action : menu->actions()) {
        if (action->menu())
            addLeaves(action->menu(), leaves);
        else if (action->isEnabled())
            leaves.push_back(action);
    }
}

std::vector<QAction*> pageActions(Window& main)
{
    std::vector<QAction*> leaves;
    for (QAction* top : main.menuBar()->actions())
        addLeaves(top->menu(), leaves);
    return leaves;
}

// Milliseconds from the menu selection to the page's first paint; the page
// is closed as soon as it has painted. A profiler may be told to count only
// that span.
class PageTimer final : public QObject {
public:
    explicit PageTimer(bool togglesProfiler = false)
        : togglesProfiler_(togglesProfiler)
    {
    }
    void setTogglesProfiler(bool toggles) { togglesProfiler_ = toggles; }
    double open(QAction* action)
    {
        painted_ = -1;
        timer_.start();
        qApp->installEventFilter(this);
        if (togglesProfiler_)
            ORVANDEL_TOGGLE_PROFILER_COUNT();
        action->trigger();
        qApp->removeEventFilter(this);
        return painted_;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (painted_ < 0 && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* page = static_cast<QWidget*>(watched)->window();
            if (page == QApplication::activeModalWidget()) {
                painted_ = double(timer_.nsecsElapsed()) / 1e6;
                if (togglesProfiler_)
                    ORVANDEL_TOGGLE_PROFILER_COUNT();
                QTimer::singleShot(0, page, &QWidget::close);
            }
        }
        return false;
    }

private:
    bool togglesProfiler_;
    QElapsedTimer timer_;
    double painted_ = -1;
};

// Gives every box a value its checks accept, and every list a pick.
void fillForm(Window& page)
{
    for (EditBox* box : page.findChildren<EditBox*>()) {
        const bool numeric = box->mode() == InputMode::DigitsOnly || box->mode() == InputMode::Integer;
        if (box->mode() != InputMode::ReadOnly)
            box->setText(numeric ? "12" : "<bench:item>");
    }
    for (QComboBox* list : page.findChildren<QComboBox*>())
        list->setCurrentIndex(0);
}

// `name` followed by spaces up to `columns` terminal columns (a Chinese
// character takes two), so that the figures after it line up.
QByteArray padded(const QString& name, int columns)
{
    int width = 0;
    for (const QChar c : name)
        width += c.unicode() >= 0x2e80 ? 2 : 1;
    return (name + QString(std::max(0, columns - width), QChar(u' '))).toUtf8();
}

void printRow(const QString& name, Stats s, const char* unit, double target)
{
    std::printf("  %s %9.3f %9.3f %s  %s\n", padded(name, 34).constData(), s.median, s.p99, unit,
                s.p99 <= target ? "ok" : "MISSED");
}

int probeStartup()
{
    reportFirstPaint(nullptr);
    startUp();
    return 1; // the reporter ends the process at the splash's first paint
}

int probeMemory()
{
    const std::unique_ptr<Window> main = buildMainWindow();
    showCentred(main.get());
    PageTimer pages;
    const std::vector<QAction*> actions = pageActions(*main);
    const auto openEveryPage = [&] {
        for (QAction* action : actions)
            pages.open(action);
        settle();
    };
    MemoryReadings readings;
    readings.atStart = residentKiBAtRest();
    openEveryPage();
    readings.afterFirstRound = residentKiBAtRest();
    for (int cycle = 0; cycle < kMemoryCycles; ++cycle)
        openEveryPage();
    readings.afterAllRounds = residentKiBAtRest();
    printReadings(readings);
    return 0;
}

constexpr int kNoticeCycles = 2000;

// Presses the box's OK as soon as it is up, as a user would.
void answerNextMessageBox()
{
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
        else
            answerNextMessageBox(); // not up yet
    });
}

// Resident memory over publish-and-notice cycles on a clipboard row (the
// main window's removal row), with real message boxes answered: after the
// first cycle and after kNoticeCycles more.
int probeNotices()
{
    const std::unique_ptr<Window> main = buildMainWindow();
    showCentred(main.get());
    writeText(*main, QStringLiteral("编辑框1"), QStringLiteral("<bench:item>"));
    auto* publish = main->controlAs<QAbstractButton>(QStringLiteral("按钮1"));
    const auto cycle = [&] {
        answerNextMessageBox();
        publish->click(); // returns once the notice is answered
    };
    cycle();
    const long afterFirst = residentKiBAtRest();
    for (int i = 0; i < kNoticeCycles; ++i)
        cycle();
    std::printf("%ld %ld\n", afterFirst, residentKiBAtRest());
    return 0;
}

void measureNoticeMemory()
{
    QProcess child;
    child.start(program("orvandel-bench"), {"--probe-notices"});
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    const long first = parts.size() == 2 ? parts[0].toLong() : -1;
    const long last = parts.size() == 2 ? parts[1].toLong() : -1;
    const long growth = last - first;
    std::printf("Resident memory over 2,000 publish-and-notice cycles, real message boxes (KiB)\n");
    std::printf("  after the first %ld, after 2,000 more %ld: growth %+ld KiB (target at most 1024): %s\n", first,
                last, growth, first > 0 && growth <= 1024 ? "ok" : "MISSED");
}

void measureSplash(int runs)
{
    std::vector<double> deviations;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<Window> main = startUp();
        QCoreApplication::processEvents();
        deviations.push_back(double(timer.nsecsElapsed()) / 1e6 - 4000.0);
        main->close();
    }
    const Stats s = statsOf(deviations);
    std::printf("Splash to main window: deviation from 4000 ms: median %+.1f ms, worst %+.1f ms (%d runs)\n",
                s.median, *std::max_element(deviations.begin(), deviations.end()), runs);
}

// The menu's pages, each with the action that opens it.
std::vector<std::pair<QAction*, PageFactory>> menuPages(Window& main)
{
    std::vector<std::pair<QAction*, PageFactory>> pages;
    const std::vector<MenuEntry> entries = pageMenu();
    for (QAction* action : pageActions(main)) {
        for (const MenuEntry& entry : entries) {
            if (entry.page && entry.path.last() == action->text())
                pages.emplace_back(action, entry.page);
        }
    }
    return pages;
}

// Each page opened from its menu entry, and a plain Qt window with the same
// controls opened the same way, in turns, so that whatever else the machine
// does weighs on both alike. The plain window's own p99 is the noise the
// machine adds.
void measurePages(int runs)
{
    const std::unique_ptr<Window> main = buildMainWindow();
    showCentred(main.get());
    PageTimer pages;
    const double target = QGuiApplication::platformName() == QLatin1String("offscreen") ? 8.0 : 16.0;
    std::printf("Menu selection to page shown (ms)  Orvandel          plain Qt window      ratio of\n");
    std::printf("  %s   median       p99    median p99 (noise)    medians  target: ratio 1.3, p99 %.0f ms\n",
                padded({}, 22).constData(), target);
    for (const auto& [action, page] : menuPages(*main)) {
        QAction plain;
        QObject::connect(&plain, &QAction::triggered, [page = page] { bench::openPlainWindowModal(page()); });
        std::vector<double> orvandel, anchor;
        for (int i = 0; i < runs; ++i) {
            // Each goes first every other time, so neither always finds
            // what the other left warm in the caches.
            if (i % 2 == 0)
                orvandel.push_back(pages.open(action));
            anchor.push_back(pages.open(&plain));
            if (i % 2 == 1)
                orvandel.push_back(pages.open(action));
        }
        const Stats o = statsOf(orvandel);
        const Stats a = statsOf(anchor);
        const double ratio = o.median / a.median;
        std::printf("  %s %7.3f %9.3f %9.3f %9.3f %10.2f     %s\n", padded(action->text(), 22).constData(),
                    o.median, o.p99, a.median, a.p99, ratio, ratio <= 1.3 && o.p99 <= target ? "ok" : "MISSED");
    }
}

// Opens every page once and then `times` times more, Orvandel's or the plain
// window, for a profiler to count what opening costs once the first opening
// has loaded what it loads; each page's count is a part of its own.
int openPages(int times, bool plain)
{
    const std::unique_ptr<Window> main = buildMainWindow();
    showCentred(main.get());
    PageTimer pages;
    for (const auto& [action, page] : menuPages(*main)) {
        QAction plainAction;
        QObject::connect(&plainAction, &QAction::triggered, [page = page] { bench::openPlainWindowModal(page()); });
        QAction* opens = plain ? &plainAction : action;
        pages.setTogglesProfiler(false);
        pages.open(opens);
        pages.setTogglesProfiler(true);
        for (int i = 0; i < times; ++i)
            pages.open(opens);
        ORVANDEL_PROFILER_PART(qPrintable(action->text()));
    }
    return 0;
}

// The longest text any output box shows: the statement the check costs most on.
QString longestStatement(const Window& page, QString longest)
{
    for (EditBox* box : page.findChildren<EditBox*>()) {
        if (box->mode() == InputMode::ReadOnly && box->text().size() > longest.size())
            longest = box->text();
    }
    return longest;
}

// The syntax check runs on every click, on the statement just written.
void measureCheck(const QString& statement, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const zenscript::CheckResult result = zenscript::checkLine(statement);
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (i == 0 && !result.loads)
            std::printf("  (it would not load: %s)\n", qPrintable(zenscript::describe(result)));
    }
    const Stats s = statsOf(samples);
    std::printf("Syntax check of the longest statement (ms)   median       p99   target median 0.05 ms\n");
    std::printf("  %-34s %9.4f %9.4f ms  %s\n",
                qPrintable(QStringLiteral("%1 characters").arg(statement.size())), s.median, s.p99,
                s.median <= 0.05 ? "ok" : "MISSED");
}

// The kind check runs after the syntax check on every click whose statement loads.
void measureKindCheck(const QString& statement, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        zenscript::checkStatementKinds(statement);
        samples.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const Stats s = statsOf(samples);
    std::printf("Kind check of the longest statement (ms)     median       p99   target median 0.05 ms\n");
    std::printf("  %-34s %9.4f %9.4f ms  %s\n",
                qPrintable(QStringLiteral("%1 characters").arg(statement.size())), s.median, s.p99,
                s.median <= 0.05 ? "ok" : "MISSED");
}

// A pack script of 10,000 lines as users write them: grids one row per line,
// comments, values, loops and functions.
QString tenThousandLineScript()
{
    const QString block = QStringLiteral(
        "// Tools, part %1\n"
        "val ingot%1 = <ore:ingotIron>; # the metal\n"
        "recipes.remove(<minecraft:iron_pickaxe>);\n"
        "recipes.addShaped(<minecraft:iron_pickaxe>, [\n"
        "    [ingot%1, ingot%1, ingot%1],\n"
        "    [null, <minecraft:stick>, null], /* handle */\n"
        "    [null, <minecraft:stick>, null]]);\n"
        "function gear%1(out as IItemStack, metal as IIngredient) {\n"
        "    recipes.addShaped(out, [[null, metal, null], [metal, null, metal], [null, metal, null]]);\n"
        "}\n"
        "for item in [<minecraft:stone:1>, <minecraft:stone:2>, <minecraft:stone:3>] {\n"
        "    mods.thaumcraft.Aspects.add(item, \"terra 2, ordo 1\");\n"
        "}\n"
        "mods.botania.Brew.addRecipe([<minecraft:nether_wart>, <minecraft:sugar>], \"speed\");\n"
        "mods.thermalexpansion.Smelter.addRecipe(4000, <minecraft:iron_ingot>, <minecraft:sand>, <ThermalFoundation:material:64> * 2);\n"
        "\n");
    QString text = QStringLiteral("import minetweaker.item.IItemStack;\nimport minetweaker.item.IIngredient;\n");
    for (int part = 0; text.count(u'\n') < 10000; ++part)
        text += block.arg(part);
    return text;
}

// `orvandel --check` on a whole script, as large as big packs have them:
// the syntax check alone (--no-kinds) and with the kind check of every
// statement, which is what the command does by default.
void measureScriptCheck(int runs)
{
    const QString script = tenThousandLineScript();
    std::vector<double> syntaxSamples;
    std::vector<double> kindSamples;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const zenscript::ScriptReport syntax
            = zenscript::checkScriptKinds(script, zenscript::Engine::MineTweaker3, false);
        syntaxSamples.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        const zenscript::ScriptReport both = zenscript::checkScriptKinds(script, zenscript::Engine::MineTweaker3);
        kindSamples.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (i == 0 && !syntax.syntax.loads())
            std::printf("  (it would not load: %s)\n", qPrintable(syntax.syntax.problems.front().problem));
        if (i == 0 && !both.warnings.empty())
            std::printf("  (it would skip a statement: %s)\n", qPrintable(both.warnings.front().message));
    }
    const QString size = QStringLiteral("%1 lines, %2 characters").arg(script.count(u'\n')).arg(script.size());
    std::printf("Check of a whole script (ms)                 median       p99   target median 100 ms\n");
    std::printf("  %s\n", qPrintable(size));
    const Stats syntax = statsOf(syntaxSamples);
    std::printf("  %-34s %9.2f %9.2f ms  %s\n", "syntax only (--no-kinds)", syntax.median, syntax.p99,
                syntax.median <= 100 ? "ok" : "MISSED");
    const Stats kinds = statsOf(kindSamples);
    std::printf("  %-34s %9.2f %9.2f ms  %s\n", "syntax and kinds (--check)", kinds.median, kinds.p99,
                kinds.median <= 100 ? "ok" : "MISSED");
}

QString measureClicks(int runs)
{
    QString longest;
    setMessageResponder([](const ShownMessage&) { return Answer::Ok; });
    std::printf("Click to statement (ms)             median       p99      target p99 1 ms\n");
    for (const MenuEntry& entry : pageMenu()) {
        if (!entry.page)
            continue;
        const std::unique_ptr<Window> page = buildWindow(entry.page());
        showCentred(page.get());
        fillForm(*page);
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (button->text().trimmed() != QStringLiteral("输出语句"))
                continue;
            std::vector<double> samples;
            for (int i = 0; i < runs; ++i) {
                QElapsedTimer timer;
                timer.start();
                button->click(); // the statement is in place when click() returns
                samples.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            printRow(entry.path.last() + "/" + button->objectName(), statsOf(samples), "ms", 1.0);
        }
        longest = longestStatement(*page, longest);
    }
    // The main window's own rows.
    const std::unique_ptr<Window> main = buildMainWindow();
    showCentred(main.get());
    fillForm(*main);
    for (const char* name : {"按钮1", "按钮2"}) {
        std::vector<double> samples;
        auto* button = main->controlAs<QAbstractButton>(name);
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            button->click();
            samples.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        printRow(QStringLiteral("主窗口/") + name, statsOf(samples), "ms", 1.0);
    }
    setMessageResponder({});
    return longestStatement(*main, longest);
}

MemoryReadings memoryOf(const QString& path)
{
    QProcess child;
    child.start(path, {"--probe-memory"});
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 3)
        return {-1, -1, -1};
    return {parts[0].toLong(), parts[1].toLong(), parts[2].toLong()};
}

void measureMemory()
{
    const MemoryReadings orv = memoryOf(program("orvandel-bench"));
    const MemoryReadings base = memoryOf(program("orvandel-baseline"));
    const double limit = 1.15 * double(base.atStart) + 5 * 1024;
    const long growth = orv.afterAllRounds - orv.afterFirstRound;
    std::printf("Resident memory at rest (KiB)       start     first round   after 1,000 more\n");
    std::printf("  %-34s %9ld %9ld %9ld\n", "Orvandel (every page)", orv.atStart, orv.afterFirstRound,
                orv.afterAllRounds);
    std::printf("  %-34s %9ld %9ld %9ld\n", "baseline (12 plain windows)", base.atStart,
                base.afterFirstRound, base.afterAllRounds);
    std::printf("  start within 1.15 x baseline + 5 MB (%.0f KiB): %s\n", limit,
                double(orv.atStart) <= limit ? "ok" : "MISSED");
    std::printf("  first round loads fonts and caches once: %+ld KiB\n", orv.afterFirstRound - orv.atStart);
    std::printf("  growth over the 1,000 cycles after it %+ld KiB (target at most 1024): %s\n", growth,
                growth <= 1024 ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    // As the program does: no autolaunched session bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    applyDefaultAppearance();
    QApplication::setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "--probe-startup")
        return probeStartup();
    if (mode == "--probe-memory")
        return probeMemory();
    if (mode == "--probe-notices")
        return probeNotices();
    if (mode == "--pages") {
        std::printf("Orvandel benchmark, platform %s\n", qPrintable(QGuiApplication::platformName()));
        measurePages(argc > 2 ? std::atoi(argv[2]) : 200);
        return 0;
    }
    if (mode == "--open-pages")
        return openPages(argc > 2 ? std::atoi(argv[2]) : 20, argc > 3 && std::strcmp(argv[3], "plain") == 0);
    const bool quick = mode == "--quick";

    std::printf("Orvandel benchmark, platform %s\n", qPrintable(QGuiApplication::platformName()));
    const auto [orvSamples, baseSamples] = startupSamples(quick ? 5 : 41);
    const Stats orv = statsOf(orvSamples);
    const Stats base = statsOf(baseSamples);
    std::printf("Process start to first paint (ms)   median       p99\n");
    std::printf("  %-34s %9.1f %9.1f\n", "Orvandel (splash)", orv.median, orv.p99);
    std::printf("  %-34s %9.1f %9.1f\n", "baseline (minimal Qt window)", base.median, base.p99);
    std::printf("  ratio of medians %.2f (target at most 1.15): %s\n", orv.median / base.median,
                orv.median <= 1.15 * base.median ? "ok" : "MISSED");
    measureSplash(quick ? 1 : 3);
    measurePages(quick ? 20 : 200);
    const QString longest = measureClicks(quick ? 50 : 500);
    measureKindCheck(longest, quick ? 500 : 5000);
    measureCheck(longest, quick ? 500 : 5000);
    measureScriptCheck(quick ? 5 : 50);
    measureMemory();
    measureNoticeMemory();
    return 0;
}
