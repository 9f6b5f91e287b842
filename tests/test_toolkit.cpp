// Control kinds and window frames, driven through real widgets.

#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Click handler for the fixture's push button; it leaves the window and every control as they
// were.
void noOp(Window&) {}

// Builds the window design that each test opens: a 300 by 200 frame holding one control of each
// kind, each found later by its name. Every test calls openPage(fixture()) afresh, so no text,
// selection or focus carries from one data row to the next. The 无选 combo starts at index -1, so it
// has no selection. The 有选 combo starts at index 0, so "true" is selected. The 只读 box is created
// with empty text.
WindowDesign fixture()
{
    return {"Orvandel - 测试", {300, 200}, {
        inputBox("普通", {0, 0, 100, 20}),
        digitsBox("数字", {0, 24, 100, 20}),
        integerBox("整数", {0, 48, 100, 20}),
        outputBox("只读", {}, {0, 72, 100, 20}),
        comboBox("无选", {"Inscribe", "Press"}, -1, {110, 0, 80, 20}),
        comboBox("有选", {"true", "false"}, 0, {110, 24, 80, 20}),
        fragment("标签", "<b>&amp;", {110, 48, 80, 20}),
        pushButton("按钮", "输出语句", {110, 72, 80, 20}, noOp),
    }};
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table of rows, and the
// slot of the same name without the suffix runs once per row, pulling the values in with QFETCH.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test slot, so every window opened afterwards has the same appearance.
    void initTestCase() { applyDefaultAppearance(); }

    // Each row gives a box name, the characters typed one key at a time, and the text expected to
    // remain. For example, "1a2b-3 " in the 数字 box leaves "12-3": the letters and the space are
    // refused and the minus is kept. Full-width and Arabic-Indic digits become 0-9 only in the 数字
    // and 整数 boxes; the 普通 box keeps them exactly as typed.
    void typingIntoBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("normal takes anything") << "普通" << "a1 -x" << "a1 -x";
        QTest::newRow("digits refuse letters") << "数字" << "1a2b-3 " << "12-3";
        QTest::newRow("integer refuses letters") << "整数" << "x0-7" << "0-7";
        QTest::newRow("read-only refuses all") << "只读" << "abc" << "";
        QTest::newRow("digits refuse plus") << "数字" << "+1+2" << "12";
        QTest::newRow("integer refuses plus") << "整数" << "+7" << "7";
        QTest::newRow("digits: full-width digits as 0-9") << "数字" << "０１２" << "012";
        QTest::newRow("integer: Arabic-Indic digits as 0-9") << "整数" << "٠١٢" << "012";
        QTest::newRow("digits: full-width minus") << "数字" << "－３" << "-3";
        QTest::newRow("integer: full-width letters refused") << "整数" << "４ａ＋" << "4";
        QTest::newRow("normal keeps full-width digits") << "普通" << "１２－" << "１２－";
    }
    void typingIntoBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // A fresh window for every row, so text typed in one row never shows up in the next.
        auto w = openPage(fixture());
        // One key per character, as a keyboard or an input method in
        // full-width mode sends them (QTest's key clicks know only ASCII).
        auto* edit = w->controlAs<QLineEdit>(box);
        edit->setFocus();
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The box is read back through readText, the same path the program uses, rather than
        // through the QLineEdit directly.
        QCOMPARE(readText(*w, box), kept);
    }

    // A key or an input method can deliver several characters at once; the
    // filter takes them one by one.
    void severalCharactersAtOnce_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A single key event carrying "1a2" must be filtered character by character, leaving "12"
        // rather than refusing the whole event.
        QTest::newRow("key, mixed") << "数字" << false << "1a2" << "12";
        QTest::newRow("input method, mixed") << "整数" << true << "-3x4" << "-34";
        QTest::newRow("input method, full-width digits") << "数字" << true << "１２" << "12";
        QTest::newRow("input method, Arabic-Indic digits") << "整数" << true << "-٣٤" << "-34";
        QTest::newRow("input method, normal box") << "普通" << true << "物品a" << "物品a";
        // NUL is dropped from the middle of typed text, while the tab in the next row stays.
        QTest::newRow("key, NUL inside") << "普通" << false << QString("a") + QChar(0) + "b" << "ab";
        QTest::newRow("key, tab kept") << "普通" << false << "a\tb" << "a\tb";
        QTest::newRow("input method, control characters") << "普通" << true << "x\x01\x1b\x7fy" << "xy";
        // A committed CRLF becomes one space, and the trailing LF is dropped, so "a\r\nb\n" ends
        // up as "a b".
        QTest::newRow("input method, line break") << "普通" << true << "a\r\nb\n" << "a b";
        QTest::newRow("input method, NUL into digits") << "数字" << true << QString("1") + QChar(0) + "2" << "12";
    }
    void severalCharactersAtOnce()
    {
        QFETCH(QString, box);
        QFETCH(bool, inputMethod);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto w = openPage(fixture());
        auto* edit = w->controlAs<QLineEdit>(box);
        edit->setFocus();
        if (inputMethod) {
            // An input method event carrying only a commit string inserts finished text, with no
            // preedit part, so the filter sees the whole string at once.
            QInputMethodEvent event;
            event.setCommitString(typed);
            QApplication::sendEvent(edit, &event);
        } else {
            // The whole string is sent in one key event, unlike typingIntoBoxes, which sends one
            // event per character.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, typed, Qt::NoModifier);
        }
        QCOMPARE(edit->text(), kept);
    }

    // Text pasted into the 数字 box keeps its letters: "abc" passes unchanged, although typing those
    // letters into the box is refused.
    void pastingPassesTheDigitsFilter()
    {
        auto w = openPage(fixture());
        paste(*w, "数字", "abc");
        QCOMPARE(readText(*w, "数字"), QString("abc"));
    }

    // Every character of a paste reaches the box, on one line: each run of
    // line or paragraph separators inside it is one space, none at its ends.
    void pastedTextBecomesOneLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after"); // the box held "AB", the cursor after "A"
        // Eight separators, each tried inside, at the start and at the end of a paste into each of
        // the three editable boxes, give 8 × 3 × 3 = 72 rows. Each row name joins the box name
        // with the separator name, so the names stay unique.
        const QList<QPair<const char*, QString>> separators{
            {"LF", "\n"}, {"CR", "\r"}, {"CRLF", "\r\n"}, {"VT", "\v"}, {"FF", "\f"},
            {"NEL", QString(QChar(0x85))}, {"LS", QString(QChar(0x2028))}, {"PS", QString(QChar(0x2029))},
        };
        for (const QString box : {"普通", "数字", "整数"}) {
            for (const auto& [name, separator] : separators) {
                const QString row = box + " " + name;
                // "12", then the separator, then "34", pasted between A and B gives "A12 34B". At
                // either end of the paste the separator is dropped rather than turned into a
                // space.
                QTest::newRow(qPrintable(row + " inside")) << box << "12" + separator + "34" << "A12 34B";
                QTest::newRow(qPrintable(row + " at the start")) << box << separator + "12" << "A12B";
                QTest::newRow(qPrintable(row + " at the end")) << box << "12" + separator << "A12B";
            }
        }
        // Worked case: in "<a>,\n<b>,\r\n\r\n<c>\n", the first LF becomes one space. The run
        // "\r\n\r\n" becomes a single space, and the final LF is dropped, which leaves "<a>, <b>,
        // <c>" between A and B.
        QTest::newRow("a list from a log") << "普通" << "<a>,\n<b>,\r\n\r\n<c>\n" << "A<a>, <b>, <c>B";
        QTest::newRow("a run of mixed separators") << "普通" << "x\n\r\v\f" + QString(QChar(0x2028)) + "y"
                                                   << "Ax yB";
        QTest::newRow("separators only") << "普通" << "\r\n\n" << "AB";
        QTest::newRow("NUL inside") << "普通" << QString("a") + QChar(0) + "b" << "AabB";
        QTest::newRow("control characters") << "普通" << "\x01x\x07\x1b\x1fy\x7f" << "AxyB";
        // A control character inside a run of breaks is removed without splitting the run, so
        // "\n\x01\n" still yields one space.
        QTest::newRow("a control character inside a run") << "普通" << "x\n\x01\ny" << "Ax yB";
        QTest::newRow("tab kept") << "普通" << "a\tb" << "Aa\tbB";
        // U+0086 survives, while U+0085 (NEL) in the separator list becomes a space. The emoji and
        // the right-to-left text also pass through untouched.
        QTest::newRow("other characters kept") << "普通" << "物品😀 שלום" + QString(QChar(0x86)) << "A物品😀 שלום" + QString(QChar(0x86)) + "B";
        QTest::newRow("normal keeps full-width digits") << "普通" << "１２" << "A１２B";
        QTest::newRow("digits: full-width digits") << "数字" << "１２３" << "A123B";
        QTest::newRow("integer: Arabic-Indic digits") << "整数" << "٣٤" << "A34B";
        QTest::newRow("integer: full-width minus") << "整数" << "－５" << "A-5B";
        // This digit takes two UTF-16 units, yet the 数字 box turns it into the single character
        // "1".
        QTest::newRow("digits: a digit beyond 16 bits") << "数字" << QString::fromUcs4(U"\U0001D7D9") << "A1B";
        // Pasting converts digits but refuses nothing, so a letter and a full-width plus both
        // reach the 数字 box.
        QTest::newRow("digits: letters pass") << "数字" << "x＋" << "Ax＋B";
    }
    void pastedTextBecomesOneLine()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        auto w = openPage(fixture());
        auto* edit = w->controlAs<QLineEdit>(box);
        // Starting from "AB" with the cursor between the two letters shows where the paste lands
        // and whether anything is left at either end of it.
        edit->setText("AB");
        edit->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), after);
        QCOMPARE(QGuiApplication::clipboard()->text(), pasted); // the clipboard is left alone
    }

    // Each way a user pastes: the paste is one step that Ctrl+Z undoes.
    void pasteIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("undone");
        // Three ways of pasting, each with three cases, make nine rows. In the "over all" rows,
        // the selected "567" is replaced by the paste.
        for (const QString way : {"Ctrl+V", "Shift+Insert", "context menu"}) {
            QTest::newRow(qPrintable(way + ", over all")) << way << true << "\nfoo" << "foo" << "567";
            QTest::newRow(qPrintable(way + ", after typing")) << way << false << "x\ny\n" << "567x y" << "567";
            // A paste made only of a break leaves the box empty. One undo must still bring "567"
            // back, so even an empty insertion counts as an undo step.
            QTest::newRow(qPrintable(way + ", only a break over all")) << way << true << "\n" << "" << "567";
        }
    }
    void pasteIsOneUndoStep()
    {
        QFETCH(QString, way);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, undone);
        auto w = openPage(fixture());
        // "567" is typed first, so the undo has earlier text to return to. A single Ctrl+Z must
        // remove the paste without touching what was typed.
        type(*w, "普通", "567");
        auto* edit = w->controlAs<QLineEdit>("普通");
        if (selectAll)
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(pasted);
        if (way == "Ctrl+V") {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "Shift+Insert") {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // The same point (5, 5) is given in widget coordinates and in global coordinates. The
            // menu that opens is then looked up as the application's active popup.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(edit, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* action = nullptr;
            for (QAction* entry : menu->actions()) {
                // The last entry whose caption starts with "&Paste" is the one used; the ampersand
                // marks the mnemonic letter.
                if (entry->text().startsWith("&Paste"))
                    action = entry;
            }
            QVERIFY(action);
            action->trigger();
            menu->close();
            QApplication::setActiveWindow(w.get()); // the popup took the activation
            // Focus is put back on the box so that the Ctrl+Z below reaches it.
            edit->setFocus();
        }
        QCOMPARE(edit->text(), after);
        // Only one Ctrl+Z is sent. If the paste had been recorded as several edits, one undo would
        // leave part of it behind, and the next check would fail.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->text(), undone);
    }

    void droppedTextBecomesOneLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("after");
        // The leading LF is dropped, the CRLF becomes one space and the trailing NEL is dropped,
        // which leaves "<a>, <b>".
        QTest::newRow("normal") << "普通" << "\n<a>,\r\n<b>" + QString(QChar(0x85)) << "<a>, <b>";
        QTest::newRow("NUL") << "普通" << QString("a") + QChar(0) + "b" << "ab";
        // A drop into the 数字 box also converts full-width digits, while the VT between them
        // becomes a space.
        QTest::newRow("digits") << "数字" << "１\v２" << "1 2";
        QTest::newRow("as it is") << "普通" << "a b" << "a b";
    }
    void droppedTextBecomesOneLine()
    {
        QFETCH(QString, box);
        QFETCH(QString, dropped);
        QFETCH(QString, after);
        auto w = openPage(fixture());
        auto* edit = w->controlAs<QLineEdit>(box);
        // The mime data stays alive on the stack for both events that point to it.
        QMimeData data;
        data.setText(dropped);
        // A drag-enter event is sent before the drop, the order in which a real drag delivers
        // them.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        // Checking that the drop was accepted tells a refused drop apart from a wrong result in
        // the text.
        QVERIFY(drop.isAccepted());
        QCOMPARE(edit->text(), after);
    }

    // writeText and texts set by code take the same rule.
    void writtenTextBecomesOneLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("after");
        // The read-only box cannot be typed into, but text written by code is still flattened onto
        // one line.
        QTest::newRow("read-only") << "只读" << "one\ntwo" << "one two";
        QTest::newRow("normal") << "普通" << "\r\none\r\n\r\ntwo" + QString(QChar(0x2029)) << "one two";
        QTest::newRow("NUL") << "普通" << QString("a") + QChar(0) + "b" << "ab";
        QTest::newRow("digits") << "数字" << "１２" << "12";
        // A lone high surrogate is kept as it is, and the full-width digit after it is still
        // converted to "1".
        QTest::newRow("digits keep an unpaired surrogate") << "数字" << QString(QChar(0xd83d)) + "１"
                                                           << QString(QChar(0xd83d)) + "1";
    }
    void writtenTextBecomesOneLine()
    {
        QFETCH(QString, box);
        QFETCH(QString, written);
        QFETCH(QString, after);
        auto w = openPage(fixture());
        writeText(*w, box, written);
        QCOMPARE(readText(*w, box), after);
    }

    void longTextsAreNotCut()
    {
        auto w = openPage(fixture());
        // 100000 characters is far above QLineEdit's default limit of 32767 characters. Only the
        // length is compared, so any cut at all makes the test fail.
        const QString big(100000, QChar(u'字'));
        writeText(*w, "普通", big);
        QCOMPARE(readText(*w, "普通").size(), big.size());
    }

    // Rows give written text and the text expected after normalising. Only a leading number
    // counts: "12ab34" keeps 12. Zero and minus zero become empty. Values beyond the 32-bit range
    // clamp to its limits, so "99999999999" becomes 2147483647.
    void integerBoxNormalisesOnLeaving_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal");
        QTest::newRow("leading zeros") << "0030" << "30";
        QTest::newRow("zero becomes empty") << "0" << "";
        QTest::newRow("minus zero") << "-0" << "";
        QTest::newRow("negative") << "-12" << "-12";
        QTest::newRow("leading number only") << "12ab34" << "12";
        QTest::newRow("no number") << "abc" << "";
        QTest::newRow("clamped high") << "99999999999" << "2147483647";
        QTest::newRow("clamped low") << "-99999999999" << "-2147483648";
        QTest::newRow("leading spaces") << "  7" << "7";
        QTest::newRow("empty stays empty") << "" << "";
    }
    void integerBoxNormalisesOnLeaving()
    {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        // The static helper is checked on its own first, then the same result is expected from a
        // real box.
        QCOMPARE(EditBox::normalisedInteger(text), normal);
        auto w = openPage(fixture());
        writeText(*w, "整数", text);
        // The comparison is made after focusThrough rather than straight after writeText, which
        // ties normalising to focus passing through the box.
        focusThrough(*w, "整数");
        QCOMPARE(readText(*w, "整数"), normal);
        // Only the integer box does this.
        writeText(*w, "数字", text);
        focusThrough(*w, "数字");
        // The 数字 box keeps what was written, so "0030" stays "0030" there.
        QCOMPARE(readText(*w, "数字"), text);
    }

    void readTextOfEachKind()
    {
        auto w = openPage(fixture());
        // With no selection, readText gives an empty QString rather than the first item,
        // "Inscribe".
        QCOMPARE(readText(*w, "无选"), QString());
        QCOMPARE(readText(*w, "有选"), QString("true"));
        // The label reads back exactly as set, and its format is plain text, so "<b>&amp;" is
        // shown literally and is not rendered as markup.
        QCOMPARE(readText(*w, "标签"), QString("<b>&amp;"));
        QCOMPARE(w->controlAs<QLabel>("标签")->textFormat(), Qt::PlainText);
        QCOMPARE(readText(*w, "按钮"), QString("输出语句"));
        setVisible(*w, "标签", false);
        // Hiding the label does not change what readText returns.
        QCOMPARE(readText(*w, "标签"), QString("<b>&amp;"));
        // The combo is not editable, so its text can only be one of its items.
        QVERIFY(!w->controlAs<QComboBox>("无选")->isEditable());
    }

    void windowFrame()
    {
        auto w = openPage(fixture());
        QCOMPARE(w->windowTitle(), QString("Orvandel - 测试"));
        // The design asks for 300 by 200, and the client size is 294 by 174. That is 6 less in
        // width and 26 less in height.
        QCOMPARE(w->size(), QSize(294, 174)); // outer size less the frame
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        setMinimizeButton(*w, false);
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void messageWithoutTitleIsTitledInfo()
    {
        MessageRecorder boxes;
        // With no title, a notice is recorded under the default title "信息：". In the next call, a
        // given title is kept as it is.
        showMessage("a", kNotice);
        showMessage("b", kErrorBox, "请输入值！");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"a", "信息：", kNotice},
                                                     {"b", "请输入值！", kErrorBox}}));
    }

    // The real box, not the recorder: its title, icon, buttons and modality,
    // and the answer that the button pressed (or closing it) gives.
    void realMessageBox_data()
    {
        // The style and icon columns are stored as int so that the rows can compare with
        // QMessageBox values. Closing a confirmation without pressing a button must give
        // Answer::Cancel, as the last row shows.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press"); // a button's caption, or "close"
        QTest::addColumn<Answer>("answer");
        const QStringList ok{"确定"};
        const QStringList okCancel{"确定", "取消"};
        QTest::newRow("notice") << int(kNotice) << QString() << "信息：" << int(QMessageBox::NoIcon)
                                << ok << "确定" << Answer::Ok;
        QTest::newRow("error with title") << int(kErrorBox) << "请输入值！" << "请输入值！"
                                          << int(QMessageBox::Critical) << ok << "确定" << Answer::Ok;
        QTest::newRow("confirmation OK") << int(kConfirmation) << "请确认" << "请确认"
                                         << int(QMessageBox::Question) << okCancel << "确定" << Answer::Ok;
        QTest::newRow("confirmation Cancel") << int(kConfirmation) << "请确认" << "请确认"
                                             << int(QMessageBox::Question) << okCancel << "取消"
                                             << Answer::Cancel;
        QTest::newRow("confirmation closed") << int(kConfirmation) << "请确认" << "请确认"
                                             << int(QMessageBox::Question) << okCancel << "close"
                                             << Answer::Cancel;
    }
    void realMessageBox()
    {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QFETCH(Answer, answer);
        auto w = openPage(fixture()); // a window the box must block too
        // Filled in by the timer callback from the box it finds. found stays false when no message
        // box appeared, which fails the test through QVERIFY rather than through a hang.
        struct Seen {
            bool found = false;
            QString title, text;
            int icon = -1;
            QStringList buttons;
            Qt::WindowModality modality = Qt::NonModal;
            bool owned = true;
        } seen;
        // showMessage blocks until the box is answered, so this zero-delay timer fires inside the
        // box's own event loop. There it records what the box shows and answers it. Any other
        // modal widget is closed so that the loop ends.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            // owned records whether the box has a parent widget. The test expects none, even
            // though a window is open.
            seen = {true, box->windowTitle(), box->text(), int(box->icon()), {},
                    box->windowModality(), box->parentWidget() != nullptr};
            QAbstractButton* toPress = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
                if (button->text() == press)
                    toPress = button;
            }
            // The "close" row matches no caption, so the box is closed without a button being
            // pressed.
            if (toPress)
                toPress->click();
            else
                box->close();
        });
        const Answer given = showMessage("文本", style, title);
        QVERIFY(seen.found);
        QCOMPARE(seen.title, shownTitle);
        QCOMPARE(seen.text, QString("文本"));
        QCOMPARE(seen.icon, icon);
        // Both lists are sorted, so the order in which the box lays out its buttons does not
        // matter.
        seen.buttons.sort();
        buttons.sort();
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QVERIFY(!seen.owned);
        QCOMPARE(given, answer);
    }

    // Setting draggableByClientArea lets a left-button drag on an empty spot of the client area
    // move the whole window by the mouse's offset: a move of (30, 20) from (250, 150) moves the
    // window by (30, 20).
    void draggableWindowFollowsTheMouse()
    {
        WindowDesign design = fixture();
        design.draggableByClientArea = true;
        auto w = openPage(design);
        const QPoint start = w->pos();
        QWidget* spot = w->clientArea();
        const QPoint empty(250, 150);
        QTest::mousePress(spot, Qt::LeftButton, {}, empty);
        // The move event is built by hand so that it carries the held left button in its button
        // state, while its own button is NoButton, as in a real drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(empty + QPoint(30, 20)),
                         QPointF(spot->mapToGlobal(empty + QPoint(30, 20))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spot, &move);
        QTest::mouseRelease(spot, Qt::LeftButton, {}, empty + QPoint(30, 20));
        QCOMPARE(w->pos(), start + QPoint(30, 20));
    }

    // The same press and move as the test above, but without draggableByClientArea the window must
    // keep its position.
    void undraggableWindowStays()
    {
        auto w = openPage(fixture());
        const QPoint start = w->pos();
        QWidget* spot = w->clientArea();
        QTest::mousePress(spot, Qt::LeftButton, {}, QPoint(250, 150));
        QMouseEvent move(QEvent::MouseMove, QPointF(280, 170), QPointF(spot->mapToGlobal(QPoint(280, 170))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spot, &move);
        QCOMPARE(w->pos(), start);
    }
};

QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
