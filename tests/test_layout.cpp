// Every control of every window sits inside its window's client area, and
// every window has the outer size of its design.

#include "app/author_page.h"
#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "support/harness.h"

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

    void controlsInsideClientArea_data()
    {
        QTest::addColumn<PageFactory>("page");
        QTest::newRow("main window") << PageFactory(mainWindowDesign);
        QTest::newRow("splash") << PageFactory(splashWindow);
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.page)
                QTest::newRow(qPrintable(entry.path.join("/"))) << entry.page;
        }
    }
    void controlsInsideClientArea()
    {
        QFETCH(PageFactory, page);
        const WindowDesign design = page();
        auto w = buildWindow(design);
        const QRect client(QPoint(0, 0), clientSizeFor(design));
        QCOMPARE(w->clientArea()->size(), client.size());
        QCOMPARE(w->size() + QSize(2 * kFrameSide, kTitleBarHeight + kFrameSide), design.outerSize);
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
