// Start-up, the splash countdown, the page menu and the author page.

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "support/harness.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Returns the event handler of the first Timer control in the design, or a default-constructed
// Handler when the design has none. The splash test calls it directly, so each countdown step
// happens at once instead of after a real second.
Handler tickOf(const WindowDesign& design)
{
    for (const ControlDesign& control : design.controls) {
        if (control.kind == Kind::Timer)
            return control.event;
    }
    return {};
}

// Walks the menu depth first and records each entry that opens no submenu, with the captions
// leading to it. For example, 切换 → 神秘时代4 → 要素部分 is recorded as {"切换", "神秘时代4", "要素部分"}. Leaves
// come out in the menus' own action order, and the order test compares against that order.
void collectLeaves(QMenu* menu, const QStringList& path, QList<QPair<QStringList, QAction*>>& out)
{
    for (QAction* action : menu->actions()) {
        const QStringList here = path + QStringList{action->text()};
        if (action->menu())
            collectLeaves(action->menu(), here, out);
        else
            out.append({here, action});
    }
}

// Collects the leaves of every menu on the main window's bar. Each bar action must carry a menu,
// because its menu() is passed straight into collectLeaves.
QList<QPair<QStringList, QAction*>> menuLeaves(Window& main)
{
    QList<QPair<QStringList, QAction*>> leaves;
    for (QAction* top : main.menuBar()->actions())
        collectLeaves(top->menu(), {top->text()}, leaves);
    return leaves;
}

// Runs `inside` against the modal window once it is up, then closes it.
// A window that is not modal fails at once: it is closed, so the loop that
// waits for it ends instead of waiting for the test's timeout.
template <class F> void whileModal(F inside)
{
    // The zero-delay timer queues the check, so it runs only once the caller's next blocking call
    // (a menu trigger or startUp) is spinning the modal window's event loop. whileModal must
    // therefore be called before the action that opens the window. The lambda holds a copy of
    // `inside`, and callers capture locals by reference, which stay alive because that blocking
    // call has not yet returned.
    QTimer::singleShot(0, [inside] {
        QWidget* modal = QApplication::activeModalWidget();
        // QFAIL returns only from this lambda, so every top-level window is closed first;
        // otherwise the blocking call in the test would never return.
        if (!modal) {
            for (QWidget* top : QApplication::topLevelWidgets())
                top->close();
            QFAIL("the window that opened is not modal");
        }
        inside(modal);
        // Closing the modal window ends its loop, which is what lets the blocked trigger or
        // startUp call return.
        modal->close();
    });
}

// Finds an entry by its full caption path with a linear search. It gives nullptr when no leaf
// matches, which the caller checks before triggering.
QAction* menuEntry(Window& main, const QStringList& path)
{
    for (const auto& [leafPath, action] : menuLeaves(main)) {
        if (leafPath == path)
            return action;
    }
    return nullptr;
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all test slots, so every window is built with the same appearance.
    void initTestCase() { applyDefaultAppearance(); }

    void splashCountsDownThenCloses()
    {
        const WindowDesign design = splashWindow();
        // release() gives up the unique_ptr's ownership, and the QPointer does not own the window.
        // Deleting on close is then the only cleanup. When that delete happens, the QPointer
        // becomes null, which the end of the test waits for.
        QPointer<Window> splash = buildWindow(design).release();
        splash->setAttribute(Qt::WA_DeleteOnClose);
        showCentred(splash);
        QCOMPARE(splash->windowTitle(), QString("Orvandel"));
        auto* clock = splash->controlAs<QTimer>("时钟1");
        QVERIFY(clock->isActive());
        QCOMPARE(clock->interval(), 1000);
        QVERIFY(!(splash->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(readText(*splash, "标签1"), QString("Orvandel\n加载中..."));
        // Each pass checks the shown number and then ticks once: "3" is read before the first tick
        // and "0" before the fourth. After the fourth tick the window must close. QTRY_VERIFY
        // spins the event loop so the deferred delete can run.
        const Handler tick = tickOf(design);
        for (const char* shown : {"3", "2", "1", "0"}) {
            QCOMPARE(readText(*splash, "标签2"), QString(shown));
            tick(*splash);
        }
        QTRY_VERIFY(splash.isNull());
    }

    void startUpShowsMainWindowAfterTheSplash()
    {
        QStringList shownDuringSplash;
        // Queued before startUp, so it runs inside the splash's modal loop. Setting a 1 ms period
        // keeps the countdown real but lets it finish almost at once.
        QTimer::singleShot(0, [&] {
            auto* splash = qobject_cast<Window*>(QApplication::activeModalWidget());
            QVERIFY(splash);
            setTimerPeriod(*splash, "时钟1", 1); // the real ticks, faster
        });
        QTimer probe;
        // The probe has a zero interval, so it fires on every pass of the event loop while startUp
        // blocks. Each window is keyed by object name plus title, so it counts once however many
        // passes see it.
        connect(&probe, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && !shownDuringSplash.contains(w->objectName() + w->windowTitle()))
                    shownDuringSplash << w->objectName() + w->windowTitle();
            }
        });
        probe.start(0);
        const std::unique_ptr<Window> main = startUp();
        probe.stop();
        QVERIFY(main->isVisible());
        QCOMPARE(main->windowTitle(), QString("Orvandel"));
        QVERIFY(main->menuBar());
        // Only the splash was up until it closed.
        QCOMPARE(shownDuringSplash.size(), 1);
    }

    void closingTheSplashEarlyShowsMainAtOnce()
    {
        QPointer<QTimer> clock;
        // The handler runs before any tick has fired, since "3" is still shown. It then closes the
        // splash, which must make startUp show the main window without waiting out the countdown.
        whileModal([&](QWidget* splash) {
            clock = splash->findChild<QTimer*>("时钟1");
            QCOMPARE(readText(*qobject_cast<Window*>(splash), "标签2"), QString("3"));
        });
        const std::unique_ptr<Window> main = startUp();
        QVERIFY(main->isVisible());
        // The clock is looked up as a child of the splash, so it is deleted with it; the QPointer
        // then becomes null.
        QTRY_VERIFY(clock.isNull()); // the countdown went with the splash
    }

    void menuHoldsEveryEntryInOrder()
    {
        const std::unique_ptr<Window> main = buildMainWindow();
        QList<QStringList> paths;
        for (const auto& leaf : menuLeaves(*main))
            paths << leaf.first;
        const QList<QStringList> expected{
            {"切换", "植物魔法"},
            {"切换", "神秘时代4", "奥术工作台合成部分"},
            {"切换", "神秘时代4", "要素部分"},
            {"切换", "神秘时代4", "注魔部分"},
            {"切换", "神秘时代4", "坩埚部分"},
            {"切换", "神秘时代4", "藏宝袋部分"},
            {"切换", "BC管道", "镭射器部分"},
            {"切换", "BC管道", "引擎部分"},
            {"切换", "林业"},
            {"切换", "热力膨胀"},
            {"切换", "应用能源2"},
            {"关于", "作者"},
        };
        QCOMPARE(paths, expected);
    }

    void everyEnabledEntryOpensItsPageFreshAndModal()
    {
        const std::unique_ptr<Window> main = buildMainWindow();
        showCentred(main.get());
        for (const auto& [path, action] : menuLeaves(*main)) {
            if (!action->isEnabled())
                continue;
            // Every page is opened twice. On the second visit every line edit must be empty again,
            // which proves that the text set on the first visit did not survive and that each
            // trigger builds a new page. `visit` is captured by value so that each queued check
            // sees its own pass.
            for (int visit = 0; visit < 2; ++visit) {
                QString title;
                whileModal([&, visit](QWidget* page) {
                    title = page->windowTitle();
                    QVERIFY(page != main.get());
                    QCOMPARE(page->windowModality(), Qt::ApplicationModal);
                    for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
                        if (visit == 1)
                            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
                        box->setText("typed on an earlier visit");
                    }
                });
                action->trigger(); // returns once the page is closed
                // Checked after trigger returns, because a failed check inside the queued lambda
                // would only leave the lambda.
                QVERIFY2(title.startsWith("Orvandel - "), qPrintable(path.join("/")));
            }
        }
    }

    // Each entry opens its own page: the title and the outer size of the
    // page's design (a 3 px frame on each side and a 23 px title bar).
    void eachEntryOpensItsOwnPage_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("outerSize");
        const auto row = [](const QStringList& path, const char* title, QSize outerSize) {
            // Each row's name is its path joined with "/", so a failure names the menu entry.
            QTest::newRow(qPrintable(path.join("/"))) << path << QString(title) << outerSize;
        };
        row({"切换", "植物魔法"}, "Orvandel - Botania", {1231, 493});
        row({"切换", "神秘时代4", "奥术工作台合成部分"}, "Orvandel - 神秘奥术工作台部分", {883, 362});
        row({"切换", "神秘时代4", "要素部分"}, "Orvandel - 神秘要素部分", {1154, 410});
        row({"切换", "神秘时代4", "注魔部分"}, "Orvandel - 神秘注魔部分", {1154, 550});
        row({"切换", "神秘时代4", "坩埚部分"}, "Orvandel - 神秘坩埚部分", {612, 316});
        row({"切换", "神秘时代4", "藏宝袋部分"}, "Orvandel - 神秘藏宝袋部分", {916, 397});
        row({"切换", "BC管道", "镭射器部分"}, "Orvandel - BC管道镭射器部分", {902, 307});
        row({"切换", "BC管道", "引擎部分"}, "Orvandel - BC管道引擎部分", {1364, 423});
        row({"切换", "林业"}, "Orvandel - Forestry", {850, 587});
        row({"切换", "热力膨胀"}, "Orvandel - Thermal Expansion", {1221, 563});
        row({"切换", "应用能源2"}, "Orvandel - Applied Energistics 2", {591, 317});
        row({"关于", "作者"}, "Orvandel - 作者信息", {443, 267});
    }
    void eachEntryOpensItsOwnPage()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, title);
        QFETCH(QSize, outerSize);
        const std::unique_ptr<Window> main = buildMainWindow();
        showCentred(main.get());
        QAction* entry = menuEntry(*main, path);
        QVERIFY(entry);
        QString shownTitle;
        QSize shownSize;
        whileModal([&](QWidget* page) {
            shownTitle = page->windowTitle();
            // The client area keeps its design even where a small screen
            // makes the window scroll it.
            auto* window = qobject_cast<Window*>(page);
            QVERIFY(window);
            // The client area plus the frame gives the outer size: 3 + 3 px of width and 23 + 3 px
            // of height. For Botania, a 1225 × 467 client area gives the expected 1231 × 493.
            shownSize = window->clientArea()->size() + QSize(3 + 3, 23 + 3);
        });
        entry->trigger(); // returns once the page is closed
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownSize, outerSize);
    }

    void authorPageShowsItsCredits()
    {
        QString title;
        whileModal([&](QWidget* page) {
            title = page->windowTitle();
            auto* author = qobject_cast<Window*>(page);
            QVERIFY(author);
            compareCaptions(*author, {{"标签1", "Orvandel 配方语句生成器\n制作"},
                                      {"标签3", "青岚"},
                                      {"标签4", "墨白"},
                                      {"标签2", "星河"}});
            // Designed at 16 px; drawn smaller where a font's two lines would
            // not fit the label's rectangle.
            const int titlePixels = author->controlAs<QLabel>("标签1")->font().pixelSize();
            // The title label may be drawn at any size from 12 to 16 px inclusive; the failure
            // message prints the actual size.
            QVERIFY2(titlePixels <= 16 && titlePixels >= 12, qPrintable(QString::number(titlePixels)));
            QVERIFY(author->controlAs<QLabel>("标签1")->font().bold());
            QVERIFY(!page->findChild<QLabel*>("背景")->pixmap().isNull());
            QCOMPARE(page->findChild<QLabel*>("背景")->pixmap().size(), QSize(450, 222));
        });
        // Opens the author page through the menu table's factory rather than a main window's
        // action. Only the entry whose path matches exactly is opened.
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.path == QStringList{"关于", "作者"})
                openPageModal(entry.page());
        }
        QCOMPARE(title, QString("Orvandel - 作者信息"));
    }
};

QTEST_MAIN(AppTest)
#include "test_app.moc"
