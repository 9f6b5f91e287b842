// A window larger than its screen's free area opens within it and lets its
// client area, laid out as designed, scroll; a window that fits is left as
// designed. The main window's menu bar stays above the scrolling part.

#include "app/page_menu.h"
#include "app/start_up.h"
#include "support/harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

Q_DECLARE_METATYPE(PageFactory)

namespace {

// The window frame these tests assume around a window: window size plus kFrame is compared with a
// design's outer size, so a 300x200 window counts as 306x226 outside.
const QSize kFrame(6, 26); // 3 px each side, a 23 px title bar

// The scroll area, if any, is found two levels above the client area: client area, then its
// parent, then that parent's parent. This matches how a QScrollArea holds its widget inside a
// viewport. The result is null when the client area has no parent or the grandparent is not a
// QScrollArea.
QScrollArea* scrollAreaOf(const Window& window)
{
    return qobject_cast<QScrollArea*>(window.clientArea()->parentWidget()
                                          ? window.clientArea()->parentWidget()->parentWidget()
                                          : nullptr);
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }

    // One row is for the main window design and one is for each page menu entry, named by the
    // entry's path joined with "/".
    void opensWithinTheScreen_data()
    {
        QTest::addColumn<PageFactory>("page");
        QTest::newRow("main window") << PageFactory(mainWindowDesign);
        for (const MenuEntry& entry : pageMenu())
            QTest::newRow(qPrintable(entry.path.join("/"))) << entry.page;
    }
    void opensWithinTheScreen()
    {
        QFETCH(PageFactory, page);
        const WindowDesign design = page();
        auto window = openPage(design);
        const QRect area = window->screen()->availableGeometry();
        // A design counts as too large when either outer dimension exceeds the screen's free area.
        // For example, an outer size of 1221x563 in a 1024x768 area is too wide, so that window
        // must scroll.
        const bool tooLarge = design.outerSize.width() > area.width()
            || design.outerSize.height() > area.height();
        // The client area keeps its designed size whether or not it scrolls; only the window
        // around it shrinks.
        QCOMPARE(window->clientArea()->size(), clientSizeFor(design));
        QScrollArea* scroll = scrollAreaOf(*window);
        if (!tooLarge) {
            QVERIFY(!scroll);
            // A window that fits gets no scroll area and keeps exactly its designed outer size.
            QCOMPARE(window->size() + kFrame, design.outerSize);
            return;
        }
        QVERIFY(scroll);
        // Both the size plus frame and the frame geometry's position must lie inside the free
        // area, not only the size.
        QVERIFY(window->size().width() + kFrame.width() <= area.width());
        QVERIFY(window->size().height() + kFrame.height() <= area.height());
        QVERIFY(area.contains(window->frameGeometry()));
        // Every part of the client area can be scrolled into view.
        const QSize view = scroll->viewport()->size();
        // The scroll range must equal the overflow: client width minus viewport width, clamped to
        // 0 when the viewport is wider.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(),
                 std::max(0, window->clientArea()->width() - view.width()));
        QCOMPARE(scroll->verticalScrollBar()->maximum(),
                 std::max(0, window->clientArea()->height() - view.height()));
    }

    void menuBarStaysAboveTheScrollingPart()
    {
        auto main = openPage(mainWindowDesign());
        // 300x200 is smaller than the 600x309 client area asserted below in both directions, so
        // both sides scroll.
        main->fitInto(QSize(300, 200));
        QCOMPARE(main->size(), QSize(300, 200));
        QScrollArea* scroll = scrollAreaOf(*main);
        QVERIFY(scroll);
        QVERIFY(!scroll->isAncestorOf(main->menuBar()));
        // The 20 px menu bar sits on top and the scroll area takes the remaining 200 - 20 = 180
        // px.
        QCOMPARE(main->menuBar()->geometry(), QRect(0, 0, 300, 20));
        QCOMPARE(scroll->geometry(), QRect(0, 20, 300, 180));
        QCOMPARE(main->clientArea()->size(), QSize(600, 309));
    }

    void roomForTheScrollBarWhereOneSideScrolls()
    {
        auto main = openPage(mainWindowDesign());
        // At 400 wide only the width overflows (600 > 400). The window grows taller than menu bar
        // plus client height so the horizontal scroll bar does not cover content, leaving no
        // vertical scrolling.
        main->fitInto(QSize(400, 900));
        QScrollArea* scroll = scrollAreaOf(*main);
        QVERIFY(scroll);
        QCOMPARE(main->width(), 400);
        QVERIFY(main->height() > 20 + 309); // the designed height and the bar
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    }

    void tabScrollsTheFocusIntoView()
    {
        auto main = openPage(mainWindowDesign());
        main->fitInto(QSize(300, 200));
        // The window is made active so Tab key clicks move focus and focusWidget reports it.
        QApplication::setActiveWindow(main.get());
        QScrollArea* scroll = scrollAreaOf(*main);
        QVERIFY(scroll);
        // Tab from the first box to the input box farthest right and down.
        QLineEdit* far = nullptr;
        // The loop picks the editable line edit whose top-left, in client-area coordinates, has
        // the largest sum of x and y.
        for (QLineEdit* box : main->clientArea()->findChildren<QLineEdit*>()) {
            const QPoint at = box->mapTo(main->clientArea(), QPoint(0, 0));
            if (!box->isReadOnly() && (!far || at.x() + at.y() > far->mapTo(main->clientArea(), QPoint(0, 0)).manhattanLength()))
                far = box;
        }
        QVERIFY(far);
        main->controlAs<QLineEdit>("编辑框1")->setFocus();
        // At most 60 Tab presses, so a tab chain that never reaches the box ends in a failed
        // comparison rather than an endless loop.
        for (int presses = 0; presses < 60 && QApplication::focusWidget() != far; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), far);
        // Where typing goes, the text cursor, is in view.
        const QRect cursor = far->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The cursor rectangle comes in the box's own coordinates and is mapped into the viewport
        // to test visibility.
        const QRect inView(far->mapTo(scroll->viewport(), cursor.topLeft()), cursor.size());
        // A positive scroll value shows the view actually moved, since the chosen box lies beyond
        // the 300 px window.
        QVERIFY(scroll->horizontalScrollBar()->value() > 0);
        QVERIFY(scroll->viewport()->rect().contains(inView));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
