// Control kinds and window frames, driven through real widgets.

#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

void noOp(Window&) {}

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

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }

    void typingIntoBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("normal takes anything") << "普通" << "a1 -x" << "a1 -x";
        QTest::newRow("digits refuse letters") << "数字" << "1a2b-3 " << "12-3";
        QTest::newRow("integer refuses letters") << "整数" << "x0-7" << "0-7";
        QTest::newRow("read-only refuses all") << "只读" << "abc" << "";
    }
    void typingIntoBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto w = openPage(fixture());
        type(*w, box, typed);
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
        QTest::newRow("key, mixed") << "数字" << false << "1a2" << "12";
        QTest::newRow("input method, mixed") << "整数" << true << "-3x4" << "-34";
        QTest::newRow("input method, full-width digits") << "数字" << true << "１２" << "";
        QTest::newRow("input method, normal box") << "普通" << true << "物品a" << "物品a";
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
            QInputMethodEvent event;
            event.setCommitString(typed);
            QApplication::sendEvent(edit, &event);
        } else {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, typed, Qt::NoModifier);
        }
        QCOMPARE(edit->text(), kept);
    }

    void pastingPassesTheDigitsFilter()
    {
        auto w = openPage(fixture());
        paste(*w, "数字", "abc");
        QCOMPARE(readText(*w, "数字"), QString("abc"));
    }

    void lineBreaksNeverEnterABox_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("keeps the first line") << "" << 0 << "<a:b>\n<c:d>" << "<a:b>";
        QTest::newRow("CRLF") << "" << 0 << "x\r\ny" << "x";
        QTest::newRow("into the middle") << "AB" << 1 << "x\ny" << "AxB";
        QTest::newRow("break first") << "AB" << 2 << "\nline" << "AB";
        QTest::newRow("unicode separator") << "" << 0 << QString("a") + QChar(0x2029) + "b" << "a";
    }
    void lineBreaksNeverEnterABox()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        auto w = openPage(fixture());
        auto* edit = w->controlAs<QLineEdit>("普通");
        edit->setText(before);
        edit->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        edit->paste();
        QCOMPARE(edit->text(), after);
        writeText(*w, "只读", "one\ntwo");
        QCOMPARE(readText(*w, "只读"), QString("one"));
    }

    void longTextsAreNotCut()
    {
        auto w = openPage(fixture());
        const QString big(100000, QChar(u'字'));
        writeText(*w, "普通", big);
        QCOMPARE(readText(*w, "普通").size(), big.size());
    }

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
        QCOMPARE(EditBox::normalisedInteger(text), normal);
        auto w = openPage(fixture());
        writeText(*w, "整数", text);
        focusThrough(*w, "整数");
        QCOMPARE(readText(*w, "整数"), normal);
        // Only the integer box does this.
        writeText(*w, "数字", text);
        focusThrough(*w, "数字");
        QCOMPARE(readText(*w, "数字"), text);
    }

    void readTextOfEachKind()
    {
        auto w = openPage(fixture());
        QCOMPARE(readText(*w, "无选"), QString());
        QCOMPARE(readText(*w, "有选"), QString("true"));
        QCOMPARE(readText(*w, "标签"), QString("<b>&amp;"));
        QCOMPARE(w->controlAs<QLabel>("标签")->textFormat(), Qt::PlainText);
        QCOMPARE(readText(*w, "按钮"), QString("输出语句"));
        setVisible(*w, "标签", false);
        QCOMPARE(readText(*w, "标签"), QString("<b>&amp;"));
        QVERIFY(!w->controlAs<QComboBox>("无选")->isEditable());
    }

    void windowFrame()
    {
        auto w = openPage(fixture());
        QCOMPARE(w->windowTitle(), QString("Orvandel - 测试"));
        QCOMPARE(w->size(), QSize(294, 174)); // outer size less the frame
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
        showMessage("a", kNotice);
        showMessage("b", kErrorBox, "请输入值！");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"a", "信息：", kNotice},
                                                     {"b", "请输入值！", kErrorBox}}));
    }

    // The real box, not the recorder: its title, icon, buttons and modality,
    // and the answer that the button pressed (or closing it) gives.
    void realMessageBox_data()
    {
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
        struct Seen {
            bool found = false;
            QString title, text;
            int icon = -1;
            QStringList buttons;
            Qt::WindowModality modality = Qt::NonModal;
            bool owned = true;
        } seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            seen = {true, box->windowTitle(), box->text(), int(box->icon()), {},
                    box->windowModality(), box->parentWidget() != nullptr};
            QAbstractButton* toPress = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
                if (button->text() == press)
                    toPress = button;
            }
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
        seen.buttons.sort();
        buttons.sort();
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QVERIFY(!seen.owned);
        QCOMPARE(given, answer);
    }

    void draggableWindowFollowsTheMouse()
    {
        WindowDesign design = fixture();
        design.draggableByClientArea = true;
        auto w = openPage(design);
        const QPoint start = w->pos();
        QWidget* spot = w->clientArea();
        const QPoint empty(250, 150);
        QTest::mousePress(spot, Qt::LeftButton, {}, empty);
        QMouseEvent move(QEvent::MouseMove, QPointF(empty + QPoint(30, 20)),
                         QPointF(spot->mapToGlobal(empty + QPoint(30, 20))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spot, &move);
        QTest::mouseRelease(spot, Qt::LeftButton, {}, empty + QPoint(30, 20));
        QCOMPARE(w->pos(), start + QPoint(30, 20));
    }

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
