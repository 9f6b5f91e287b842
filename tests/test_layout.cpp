// Every control of every window sits inside its window's client area, and
// every window has the outer size of its design.

#include "app/author_page.h"
#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "support/harness.h"

#include <QHash>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

Q_DECLARE_METATYPE(PageFactory)

namespace {

// Controls that the designs themselves place partly outside their window.
const QStringList kPlacedOutside{
    "作者信息/背景", // the 450 px picture is wider than its window
    "神秘奥术工作台部分/标签34", // ");" reaches 8 px past the right edge
    "神秘坩埚部分/标签10",       // ");" reaches 2 px past the right edge
    "神秘注魔部分/分组框2",      // 1152 px wide in a 1148 px client area
    "神秘注魔部分/分组框4",      // starts at x -8 and ends past the right edge
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }

    // Outer sizes as the designs give them; the frame around the client area
    // is 3 px on each side and a 23 px title bar, and the main window's menu
    // bar takes 20 px more.
    void controlsInsideClientArea_data()
    {
        QTest::addColumn<PageFactory>("page");
        QTest::addColumn<QSize>("outerSize");
        QTest::newRow("main window") << PageFactory(mainWindowDesign) << QSize(606, 355);
        QTest::newRow("splash") << PageFactory(splashWindow) << QSize(515, 324);
        const QHash<QString, QSize> pageSizes{
            {"切换/植物魔法", {1231, 493}},
            {"切换/神秘时代4/奥术工作台合成部分", {883, 362}},
            {"切换/神秘时代4/要素部分", {1154, 410}},
            {"切换/神秘时代4/注魔部分", {1154, 550}},
            {"切换/神秘时代4/坩埚部分", {612, 316}},
            {"切换/神秘时代4/藏宝袋部分", {916, 397}},
            {"切换/BC管道/镭射器部分", {902, 307}},
            {"切换/BC管道/引擎部分", {1364, 423}},
            {"切换/林业", {850, 587}},
            {"切换/热力膨胀", {1221, 563}},
            {"切换/应用能源2", {591, 317}},
            {"关于/作者", {443, 267}},
        };
        for (const MenuEntry& entry : pageMenu()) {
            const QString path = entry.path.join("/");
            QVERIFY2(pageSizes.contains(path), qPrintable("no outer size for " + path));
            QTest::newRow(qPrintable(path)) << entry.page << pageSizes.value(path);
        }
    }
    void controlsInsideClientArea()
    {
        QFETCH(PageFactory, page);
        QFETCH(QSize, outerSize);
        const WindowDesign design = page();
        auto w = buildWindow(design);
        QCOMPARE(w->size(), outerSize - QSize(3 + 3, 23 + 3));
        const int menuBar = w->menuBar() ? 20 : 0;
        const QRect client(QPoint(0, 0), outerSize - QSize(3 + 3, 23 + 3 + menuBar));
        QCOMPARE(w->clientArea()->size(), client.size());
        const QString windowName = design.title.section(" - ", -1);
        for (const QString& name : w->controlNames()) {
            auto* widget = qobject_cast<QWidget*>(w->control(name));
            if (!widget)
                continue; // timers
            const QRect inClient(widget->mapTo(w->clientArea(), QPoint(0, 0)), widget->size());
            if (kPlacedOutside.contains(windowName + "/" + name))
                continue;
            QVERIFY2(client.contains(inClient),
                     qPrintable(QString("%1/%2 at %3,%4 %5x%6").arg(windowName, name)
                                    .arg(inClient.x()).arg(inClient.y())
                                    .arg(inClient.width()).arg(inClient.height())));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
