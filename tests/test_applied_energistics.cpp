// The Applied Energistics 2 page's inscriber rows, clicked as a user would.

#include "compose/compose.h"
#include "pages/applied_energistics/applied_energistics_page.h"
#include "support/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Each expected message box is text, title and kind, in that order. kNeedOutput uses the same text
// for its title.
const ShownMessage kCopied{"已粘贴文本！", "信息：", kNotice};
const ShownMessage kNeedFirst{"第一项值不能为空!", "信息：", kErrorBox};
const ShownMessage kNeedMode{"请先选择列表框的项目", "信息：", kErrorBox};
const ShownMessage kNeedOutput{"请输入值！", "请输入值！", kErrorBox};

// The two plates, which may be null, and the output, which may not.
const QStringList kLaterBoxes{"编辑框1", "编辑框2", "编辑框3"};

// Picks a mode the way the drop-down list does; -1 leaves it unpicked.
void pickMode(Window& w, int item)
{
    // A negative index is skipped, so the combo box keeps the empty selection it opens with.
    if (item >= 0)
        w.controlAs<QComboBox>("组合框1")->setCurrentIndex(item);
}

// Types the first value into 编辑框9, then each later box in kLaterBoxes order. QStringList::value
// gives an empty string past the end of the list, so a short list leaves the later boxes empty.
void fillAddRow(Window& w, const QString& first, const QStringList& optional, int mode)
{
    type(w, "编辑框9", first);
    for (int i = 0; i < kLaterBoxes.size(); ++i)
        type(w, kLaterBoxes.at(i), optional.value(i));
    pickMode(w, mode);
}

QStringList optionalTexts(const Window& w)
{
    QStringList texts;
    for (const QString& box : kLaterBoxes)
        texts << readText(w, box);
    return texts;
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签6", "压印器添加"}, {"标签2", "mods.appeng.Inscriber.addRecipe(["}, {"标签23", "],"}, {"标签1", ","},
    {"标签3", ","}, {"标签4", ",\""}, {"组合框1", ""}, {"标签5", "\");"}, {"按钮1", "清空内容"},
    {"按钮4", "输出语句"}, {"分组框4", "语句输出"},
    {"标签28", "压印器删除"}, {"标签7", "mods.appeng.Inscriber.removeRecipe("}, {"标签8", ");"},
    {"按钮2", "输出语句"}, {"分组框1", "语句输出"},
};

} // namespace

class AppliedEnergisticsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    // Resets the clipboard before every test. A click that copied nothing leaves "before" there,
    // which the row tests compare against.
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void captionsAtOpen()
    {
        auto w = openPage(appliedEnergisticsPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void opensWithNoModePicked()
    {
        const WindowDesign design = appliedEnergisticsPage();
        QCOMPARE(design.outerSize, QSize(591, 317));
        auto w = openPage(design);
        QCOMPARE(w->windowTitle(), QString("Orvandel - Applied Energistics 2"));
        auto* mode = w->controlAs<QComboBox>("组合框1");
        QVERIFY(mode && !mode->isEditable());
        // Two modes, and none picked at open: the box reads as an empty string.
        QCOMPARE(mode->count(), 2);
        QCOMPARE(mode->itemText(0), QString("Inscribe"));
        QCOMPARE(mode->itemText(1), QString("Press"));
        QCOMPARE(readText(*w, "组合框1"), QString());
        for (const auto& [name, caption] : {std::pair<QString, QString>{"标签6", "压印器添加"},
                                             {"标签28", "压印器删除"}}) {
            auto* label = w->controlAs<QLabel>(name);
            QCOMPARE(label->text(), caption);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pixelSize(), 12);
        }
    }

    void addRow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("optional");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("optionalAfter");
        QTest::addColumn<QList<ShownMessage>>("messages");
        const QStringList empty{"", "", ""};

        // An empty second plate comes back as "null", both in its box and in the statement. Mode 0
        // writes "Inscribe". The first value is wrapped in brackets, and the mode is the last
        // argument, in quotes.
        QTest::newRow("worked example")
            << "<mod:silicon>" << QStringList{"<mod:press_a>", "", "<mod:printed_a>"} << 0
            << "mods.appeng.Inscriber.addRecipe([<mod:silicon>],<mod:press_a>,null,<mod:printed_a>,\"Inscribe\");"
            << QStringList{"<mod:press_a>", "null", "<mod:printed_a>"} << QList<ShownMessage>{kCopied};
        // Without plates, typed or left empty, both are null.
        const QStringList withoutPlates{"null", "null", "<o>"};
        const QString pressed = "mods.appeng.Inscriber.addRecipe([<v>],null,null,<o>,\"Press\");";
        QTest::newRow("no plates") << "<v>" << QStringList{"", "", "<o>"} << 1 << pressed
                                   << withoutPlates << QList<ShownMessage>{kCopied};
        // A plate box that already holds "null" gives the same statement as one left empty.
        QTest::newRow("typed null reads as empty") << "<v>" << withoutPlates << 1 << pressed
                                                   << withoutPlates << QList<ShownMessage>{kCopied};
        // Text is written exactly as typed; a single space counts as a first value and is not
        // trimmed.
        QTest::newRow("spaces are values") << " " << QStringList{" <a> ", "", " <o> "} << 0
                                           << "mods.appeng.Inscriber.addRecipe([ ], <a> ,null, <o> ,\"Inscribe\");"
                                           << QStringList{" <a> ", "null", " <o> "} << QList<ShownMessage>{kCopied};
        // A failed check ends the click before any "null" is written.
        QTest::newRow("no mode") << "<v>" << QStringList{"", "<b>", ""} << -1 << "old"
                                 << QStringList{"", "<b>", ""} << QList<ShownMessage>{kNeedMode};
        QTest::newRow("no output") << "<v>" << QStringList{"<a>", "", ""} << 0 << "old"
                                   << QStringList{"<a>", "", ""} << QList<ShownMessage>{kNeedOutput};
        QTest::newRow("first value only") << "<v>" << empty << 1 << "old" << empty
                                          << QList<ShownMessage>{kNeedOutput};
        // These rows fix the order of the checks: the first value before the mode, and the mode
        // before the output. With both the first value and the mode missing, only the first-value
        // message is shown.
        QTest::newRow("no first value, mode picked") << "" << empty << 0 << "old" << empty
                                                     << QList<ShownMessage>{kNeedFirst};
        QTest::newRow("no first value, no mode: first value only") << "" << empty << -1 << "old" << empty
                                                                   << QList<ShownMessage>{kNeedFirst};
    }
    void addRow()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, optional);
        QFETCH(int, mode);
        QFETCH(QString, output);
        QFETCH(QStringList, optionalAfter);
        QFETCH(QList<ShownMessage>, messages);
        // The recorder is created before the page opens, so every box the page shows is recorded
        // and answered with OK.
        MessageRecorder shown;
        auto w = openPage(appliedEnergisticsPage());
        // "old" is seeded into the output box so a failed click can be seen to leave the output
        // untouched. A successful click must both replace it and copy the statement to the
        // clipboard.
        writeText(*w, "编辑框18", "old");
        fillAddRow(*w, first, optional, mode);
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框18"), output);
        QCOMPARE(clipboard(), output == "old" ? QString("before") : output);
        QCOMPARE(optionalTexts(*w), optionalAfter);
        QCOMPARE(shown.shown(), messages);
        // 编辑框8 belongs to the removal row; the add button must write nothing there.
        QCOMPARE(readText(*w, "编辑框8"), QString());
    }

    void secondAddClickGivesTheSameStatement()
    {
        MessageRecorder shown;
        auto w = openPage(appliedEnergisticsPage());
        fillAddRow(*w, "<v>", {"", "<c>", "<o>"}, 1);
        click(*w, "按钮4");
        const QString statement = readText(*w, "编辑框18");
        QCOMPARE(statement, QString("mods.appeng.Inscriber.addRecipe([<v>],null,<c>,<o>,\"Press\");"));
        // The first click has turned the empty plate into "null", so the second click reads that
        // text and must still give the same statement.
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框18"), statement);
        QCOMPARE(clipboard(), statement);
        QCOMPARE(shown.shown(), (QList<ShownMessage>{kCopied, kCopied}));
    }

    void clearKeepsTheMode_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << Answer::Ok;
        QTest::newRow("Cancel") << Answer::Cancel;
    }
    void clearKeepsTheMode()
    {
        QFETCH(Answer, answer);
        MessageRecorder shown;
        auto w = openPage(appliedEnergisticsPage());
        // 编辑框5 is the removal row's input; clearing the add row must not touch it.
        type(*w, "编辑框5", "<keep>");
        fillAddRow(*w, "<v>", {"<a>", "<b>", "<c>"}, 1);
        click(*w, "按钮4");
        const QString statement = readText(*w, "编辑框18");

        shown.clear();
        // The queued answer is taken by the confirmation box that the clear button shows.
        shown.answerNext(answer);
        click(*w, "按钮1");
        QCOMPARE(shown.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        const bool cleared = answer == Answer::Ok;
        // With OK, the first value, the output and all three later boxes are emptied. With Cancel,
        // all of them still hold their values, since each was non-empty after the add click.
        for (const QString& box : QStringList{"编辑框9", "编辑框18"} + kLaterBoxes)
            QCOMPARE(readText(*w, box).isEmpty(), cleared);
        // The mode survives either answer, and clearing never writes to the clipboard.
        QCOMPARE(readText(*w, "组合框1"), QString("Press"));
        QCOMPARE(readText(*w, "编辑框5"), QString("<keep>"));
        QCOMPARE(clipboard(), statement);
        if (cleared) {
            // After clearing, the kept Press mode goes into the new statement, and both emptied
            // plates become null.
            type(*w, "编辑框9", "<w>");
            type(*w, "编辑框3", "<o>");
            click(*w, "按钮4");
            QCOMPARE(readText(*w, "编辑框18"),
                     QString("mods.appeng.Inscriber.addRecipe([<w>],null,null,<o>,\"Press\");"));
        }
    }

    void removeRow_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QList<ShownMessage>>("messages");
        QTest::newRow("value") << "<mod:printed_a>" << "mods.appeng.Inscriber.removeRecipe(<mod:printed_a>);"
                               << QList<ShownMessage>{kCopied};
        // An empty value shows the error box and leaves both the "old" output and the clipboard as
        // they were.
        QTest::newRow("empty") << "" << "old"
                               << QList<ShownMessage>{{"请输入值！", "请输入值！", kErrorBox}};
    }
    void removeRow()
    {
        QFETCH(QString, value);
        QFETCH(QString, output);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder shown;
        auto w = openPage(appliedEnergisticsPage());
        writeText(*w, "编辑框8", "old");
        type(*w, "编辑框5", value);
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框8"), output);
        QCOMPARE(clipboard(), output == "old" ? QString("before") : output);
        QCOMPARE(shown.shown(), messages);
        // The removal button must write nothing into the add row's output box.
        QCOMPARE(readText(*w, "编辑框18"), QString());
    }

    void dragsByAnEmptySpotOfTheClientArea()
    {
        auto w = openPage(appliedEnergisticsPage());
        const QPoint start = w->pos();
        QWidget* client = w->clientArea();
        // The press must land on the client area itself, not on a control; the check below guards
        // that assumption about the layout.
        const QPoint empty(400, 20); // right of the row title, above the statement
        QVERIFY(!client->childAt(empty));
        const QPoint to = empty + QPoint(40, 25);
        QTest::mousePress(client, Qt::LeftButton, {}, empty);
        // The move event is built by hand so that it carries the held left button in its button
        // state, as a real drag does.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(client->mapToGlobal(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
        QTest::mouseRelease(client, Qt::LeftButton, {}, to);
        // The window moves by exactly the distance the mouse was dragged, 40 × 25 px.
        QCOMPARE(w->pos(), start + QPoint(40, 25));
    }
};

QTEST_MAIN(AppliedEnergisticsTest)
#include "test_applied_energistics.moc"
