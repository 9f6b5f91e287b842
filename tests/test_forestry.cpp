// The Forestry page's four rows, driven through their widgets.

#include "app/page_menu.h"
#include "pages/forestry/forestry_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// The grid in reading order, then the box between grid and product: the
// boxes that take "null" when left empty.
const QStringList kNullFilled{"编辑框3", "编辑框4", "编辑框5", "编辑框8", "编辑框7",
                              "编辑框6", "编辑框11", "编辑框10", "编辑框9", "编辑框12"};
// The output boxes of the four rows, in page order: carpenter add, carpenter remove, centrifuge
// add, centrifuge remove.
const QStringList kOutputBoxes{"编辑框15", "编辑框17", "编辑框21", "编辑框23"};
// Title shared by every missing-input error on this page; only the message text changes from check
// to check.
const QString kMissingTitle = "请输入数据！";

// Builds the record one failed check is expected to leave: the given message, the shared title and
// the error-box style.
ShownMessage missing(const QString& message)
{
    return {message, kMissingTitle, kErrorBox};
}

// Types each value into the box of the same index; empty values are skipped.
void typeInto(Window& w, const QStringList& boxes, const QStringList& values)
{
    // values must have at least as many entries as boxes. An empty value leaves its box untouched,
    // so on a fresh page that box stays empty.
    for (int i = 0; i < boxes.size(); ++i) {
        if (!values.at(i).isEmpty())
            type(w, boxes.at(i), values.at(i));
    }
}

// Reads the boxes in the order given, so the result lines up index by index with the list that was
// typed into them.
QStringList textsOf(const Window& w, const QStringList& boxes)
{
    QStringList texts;
    for (const QString& box : boxes)
        texts << readText(w, box);
    return texts;
}

// Put on the clipboard before each test, so cleanup can tell whether any click copied something.
const QString kClipboardBefore = "held before";

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "木工机添加合成"}, {"标签2", "mods.forestry.Carpenter.addRecipe("}, {"标签3", ","},
    {"标签5", ","}, {"标签4", "["}, {"标签6", ","}, {"标签7", ","}, {"标签8", ","}, {"标签11", ","},
    {"标签10", ","}, {"标签9", ","}, {"标签14", ","}, {"标签13", ","}, {"标签12", "]"}, {"标签15", ","},
    {"标签16", ","}, {"标签17", "*"}, {"标签18", ");"}, {"按钮1", "输出语句"}, {"按钮2", "清空内容"},
    {"分组框1", "语句输出"},
    {"标签19", "木工机删除合成"}, {"标签20", "mods.forestry.Carpenter.removeRecipe("}, {"标签21", ");"},
    {"按钮3", "输出语句"}, {"分组框2", "语句输出"},
    {"标签22", "离心机添加合成"}, {"标签23", "mods.forestry.Centrifuge.addRecipe("}, {"标签24", "["},
    {"标签25", "]"}, {"标签26", ","}, {"标签27", ","}, {"标签28", ");"}, {"按钮4", "输出语句"},
    {"分组框3", "语句输出"},
    {"标签29", "离心机删除合成"}, {"标签30", "mods.forestry.Centrifuge.removeRecipe("}, {"标签31", ");"},
    {"按钮5", "输出语句"}, {"分组框4", "语句输出"},
};

} // namespace

// Drives the Forestry page through its widgets. It covers the captions and layout, the digits-only
// filters, and each row's statement and checks. It also covers the carpenter clear button and the
// rule that no row writes to the clipboard.
class ForestryTest : public QObject {
    Q_OBJECT
private slots:
    // The default font is applied once before any page opens, so the geometry and pixel-size
    // checks see the application's appearance.
    void initTestCase() { applyDefaultAppearance(); }
    // QtTest runs this before every test function and every data row, so each run starts from the
    // same clipboard text.
    void init() { QGuiApplication::clipboard()->setText(kClipboardBefore); }

    void captionsAtOpen()
    {
        // compareCaptions checks every pair in kCaptionsAtOpen against the freshly opened window.
        auto w = openPage(forestryPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }
    // No row of this page publishes to the clipboard.
    void cleanup() { QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore); }

    // The carpenter's liquid carries its amount.
    void liquidHint()
    {
        auto w = openPage(forestryPage());
        // The hint tells the user to append the amount in mB to the fluid, as "*<number>".
        QCOMPARE(w->controlAs<QWidget>("编辑框2")->toolTip(), QString("所需流体，写作 <liquid:名称>*mB 数（必填）"));
    }

    void menuEntryOpensThePage()
    {
        // Stays null when no menu entry has this path; the QVERIFY below then fails instead of
        // calling through null.
        PageFactory page = nullptr;
        // Should several entries share the path, the last one wins.
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.path == QStringList{"切换", "林业"})
                page = entry.page;
        }
        QVERIFY(page == &forestryPage);
        // Calling the factory only builds the window design, so title and size can be checked
        // without opening a window.
        const WindowDesign design = page();
        QCOMPARE(design.title, QString("Orvandel - Forestry"));
        QCOMPARE(design.outerSize, QSize(850, 587));
    }

    // For each row: its bold title, the plain statement head, the group box around the output, the
    // output box and the output button, with their design rectangles.
    void rowsLook_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("titleRect");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QRect>("groupRect");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QRect>("buttonRect");
        // Titles step down the page at y 8, 192, 312 and 432, each with its group box 64 pixels
        // lower. The button rectangles follow no shared pattern.
        QTest::newRow("carpenter add") << "标签1" << "木工机添加合成" << QRect(8, 8, 96, 32) << "标签2"
                                       << "分组框1" << QRect(0, 136, 568, 48) << "编辑框15"
                                       << "按钮1" << QRect(48, 80, 80, 48);
        QTest::newRow("carpenter remove") << "标签19" << "木工机删除合成" << QRect(8, 192, 96, 32)
                                          << "标签20" << "分组框2" << QRect(0, 256, 568, 48)
                                          << "编辑框17" << "按钮3" << QRect(488, 221, 85, 24);
        QTest::newRow("centrifuge add") << "标签22" << "离心机添加合成" << QRect(8, 312, 96, 32)
                                        << "标签23" << "分组框3" << QRect(0, 376, 568, 48)
                                        << "编辑框21" << "按钮4" << QRect(688, 339, 85, 24);
        QTest::newRow("centrifuge remove") << "标签29" << "离心机删除合成" << QRect(8, 432, 96, 32)
                                           << "标签30" << "分组框4" << QRect(0, 496, 568, 48)
                                           << "编辑框23" << "按钮5" << QRect(496, 458, 85, 24);
    }
    void rowsLook()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QRect, titleRect);
        QFETCH(QString, head);
        QFETCH(QString, group);
        QFETCH(QRect, groupRect);
        QFETCH(QString, output);
        QFETCH(QString, button);
        QFETCH(QRect, buttonRect);
        auto w = openPage(forestryPage());
        auto* titleLabel = w->controlAs<QLabel>(title);
        QCOMPARE(titleLabel->text(), caption);
        QCOMPARE(titleLabel->geometry(), titleRect);
        // Titles are bold at the default 12 pixels, and the statement heads are not bold.
        QVERIFY(titleLabel->font().bold());
        QCOMPARE(titleLabel->font().pixelSize(), 12);
        QVERIFY(!w->controlAs<QLabel>(head)->font().bold());
        auto* groupBox = w->controlAs<QGroupBox>(group);
        QCOMPARE(groupBox->title(), QString("语句输出"));
        QCOMPARE(groupBox->geometry(), groupRect);
        auto* outputBox = w->controlAs<QLineEdit>(output);
        // The output box is a child of its group box, so its rectangle (8, 16, 552, 24) is
        // relative to that box and is the same in every row.
        QCOMPARE(outputBox->parentWidget(), groupBox);
        QCOMPARE(outputBox->geometry(), QRect(8, 16, 552, 24));
        // Output boxes are read-only and start empty.
        QVERIFY(outputBox->isReadOnly());
        QVERIFY(outputBox->text().isEmpty());
        auto* outputButton = w->controlAs<QPushButton>(button);
        QCOMPARE(outputButton->text(), QString("输出语句"));
        QCOMPARE(outputButton->geometry(), buttonRect);
    }

    // Every row types "a1b-2 x". Digits-only boxes keep "1-2", so digits and the minus sign pass
    // and letters and spaces are dropped. Other boxes keep the text whole.
    void digitsOnlyBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("kept");
        QTest::newRow("carpenter time") << "编辑框1" << "1-2";
        QTest::newRow("carpenter count") << "编辑框14" << "1-2";
        QTest::newRow("centrifuge time") << "编辑框20" << "1-2";
        QTest::newRow("fluid takes anything") << "编辑框2" << "a1b-2 x";
        QTest::newRow("centrifuge input takes anything") << "编辑框19" << "a1b-2 x";
    }
    void digitsOnlyBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, kept);
        auto w = openPage(forestryPage());
        type(*w, box, "a1b-2 x");
        QCOMPARE(readText(*w, box), kept);
        // Backspace must still edit the filtered text: "1-2" becomes "1-" and "a1b-2 x" becomes
        // "a1b-2 ".
        QTest::keyClick(w->controlAs<QLineEdit>(box), Qt::Key_Backspace);
        QCOMPARE(readText(*w, box), kept.chopped(1));
    }

    // Time, fluid, product and count are filled; only the grid and the box
    // after it vary.
    void carpenterAdd_data()
    {
        QTest::addColumn<QStringList>("cells"); // the ten null-filled boxes
        QTest::addColumn<QString>("statement");
        const QString a = "<mod:item_a>";
        // Three grid cells filled. The other six grid cells and the empty box after the closing
        // bracket all come out as null.
        QTest::newRow("worked example")
            << QStringList{a, a, a, "", "", "", "", "", "", ""}
            << "mods.forestry.Carpenter.addRecipe(20,<mod:fluid_a>,[<mod:item_a>,<mod:item_a>,"
               "<mod:item_a>,null,null,null,null,null,null],null,<mod:item_b>*4);";
        // All nine grid cells, typed as <1> to <9> in reading order, appear in that order; only
        // the box after the grid falls back to null.
        QTest::newRow("full grid, nothing between")
            << QStringList{"<1>", "<2>", "<3>", "<4>", "<5>", "<6>", "<7>", "<8>", "<9>", ""}
            << "mods.forestry.Carpenter.addRecipe(20,<mod:fluid_a>,[<1>,<2>,<3>,<4>,<5>,<6>,<7>,"
               "<8>,<9>],null,<mod:item_b>*4);";
        // kNullFilled is in reading order, so the sixth and seventh values (boxes 编辑框6 and 编辑框11)
        // land at list positions 6 and 7 whatever their numbers.
        QTest::newRow("screen order of the grid")
            << QStringList{"", "", "", "", "", "<6>", "<7>", "", "", "<x>"}
            << "mods.forestry.Carpenter.addRecipe(20,<mod:fluid_a>,[null,null,null,null,null,<6>,"
               "<7>,null,null],<x>,<mod:item_b>*4);";
        // Only an empty box becomes null. A space stays a space, typed "null" is kept, and nothing
        // is trimmed.
        QTest::newRow("spaces and null are values")
            << QStringList{" ", "null", "", "", "", "", "", "", "", "  "}
            << "mods.forestry.Carpenter.addRecipe(20,<mod:fluid_a>,[ ,null,null,null,null,null,"
               "null,null,null],  ,<mod:item_b>*4);";
    }
    void carpenterAdd()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, statement);
        // Any message box shown during the test is recorded; a passing click must leave the list
        // empty.
        MessageRecorder boxes;
        auto w = openPage(forestryPage());
        // Time, fluid, product and count: they give the "20", the fluid and "<mod:item_b>*4" of
        // every expected statement.
        typeInto(*w, {"编辑框1", "编辑框2", "编辑框13", "编辑框14"},
                 {"20", "<mod:fluid_a>", "<mod:item_b>", "4"});
        typeInto(*w, kNullFilled, cells);
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框15"), statement);
        // Expected box contents after the click. "^$" matches only empty strings, so " " and "  "
        // stay as typed while empty cells read "null".
        QStringList filled = cells;
        filled.replaceInStrings(QRegularExpression("^$"), "null");
        QCOMPARE(textsOf(*w, kNullFilled), filled);
        // The "null" texts are values now: the next click says the same.
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框15"), statement);
        QCOMPARE(textsOf(*w, kNullFilled), filled);
        // A passing click shows no message.
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        // Writing the carpenter's add statement leaves the other three output boxes empty.
        QCOMPARE(textsOf(*w, {"编辑框17", "编辑框21", "编辑框23"}), QStringList({"", "", ""}));
    }

    void carpenterAddChecks_data()
    {
        // The expected message names the first empty value in check order. nullFilled says whether
        // the grid's empty boxes already hold "null" when the check stops.
        QTest::addColumn<QStringList>("values"); // time, fluid, product, count
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("nullFilled");
        // With everything empty the time message comes first; only one message is ever shown.
        QTest::newRow("everything empty") << QStringList{"", "", "", ""} << "时间数据不能为空！" << false;
        QTest::newRow("time checked first") << QStringList{"", "<f>", "<p>", "4"}
                                            << "时间数据不能为空！" << false;
        // The fluid check stops before any null filling, so the grid stays empty.
        QTest::newRow("no fluid") << QStringList{"20", "", "<p>", "4"} << "流体数据不能为空！" << false;
        // From the product check on, the empty grid boxes already read "null". The filling
        // therefore happens between the fluid check and the product check.
        QTest::newRow("no product") << QStringList{"20", "<f>", "", "4"} << "成品数据不能为空！" << true;
        QTest::newRow("no product, no count") << QStringList{"20", "<f>", "", ""}
                                              << "成品数据不能为空！" << true;
        // Count is checked last, after product.
        QTest::newRow("no count") << QStringList{"20", "<f>", "<p>", ""} << "成品数量不能为空！" << true;
    }
    void carpenterAddChecks()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(bool, nullFilled);
        MessageRecorder boxes;
        auto w = openPage(forestryPage());
        const QStringList named{"编辑框1", "编辑框2", "编辑框13", "编辑框14"};
        typeInto(*w, named, values);
        // One grid box holds a value that must survive. The other nine show whether null filling
        // ran before the failing check.
        type(*w, "编辑框4", "<g>");
        // Pre-written text proves that a failed click empties the output box.
        writeText(*w, "编辑框15", "an earlier statement");
        click(*w, "按钮1");
        // Exactly one error is shown, with the shared title.
        QCOMPARE(boxes.shown(), QList<ShownMessage>{missing(message)});
        QCOMPARE(readText(*w, "编辑框15"), QString());
        // The checked boxes keep what was typed; a failed check changes none of them.
        QCOMPARE(textsOf(*w, named), values);
        QCOMPARE(readText(*w, "编辑框4"), QString("<g>"));
        for (const QString& box : kNullFilled) {
            if (box != "编辑框4")
                QCOMPARE(readText(*w, box), QString(nullFilled ? "null" : ""));
        }
    }

    void clearBlanksAtOnceAndKeepsTheStatement()
    {
        MessageRecorder boxes;
        auto w = openPage(forestryPage());
        QStringList rowBoxes;
        // 编辑框1 to 编辑框14 are every input of the carpenter's add row: time, fluid, nine grid cells,
        // the box after the grid, product and count.
        for (int number = 1; number <= 14; ++number)
            rowBoxes << QString("编辑框%1").arg(number);
        // "7" passes every check and survives the digits-only filters, so the first click
        // succeeds.
        typeInto(*w, rowBoxes, QStringList(14, "7"));
        type(*w, "编辑框16", "<other row>");
        click(*w, "按钮1");
        const QString statement = readText(*w, "编辑框15");
        QCOMPARE(statement, QString("mods.forestry.Carpenter.addRecipe(7,7,[7,7,7,7,7,7,7,7,7],7,7*7);"));
        QStringList blanked; // in the order the boxes empty
        // Connected after the output click, so only the clear's changes are recorded; each box
        // appends its name once as it empties.
        for (const QString& box : rowBoxes) {
            connect(w->controlAs<QLineEdit>(box), &QLineEdit::textChanged, this,
                    [&blanked, box] { blanked << box; });
        }
        click(*w, "按钮2");
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(textsOf(*w, rowBoxes), QStringList(14, ""));
        // The clear empties the boxes by number, not in the grid's reading order, and asks no
        // confirmation: no message was shown.
        QCOMPARE(blanked, rowBoxes); // by their numbers, 编辑框1 to 编辑框14
        // The statement already written stays, and 编辑框16, which belongs to the carpenter's remove
        // row, is not touched.
        QCOMPARE(readText(*w, "编辑框15"), statement);
        QCOMPARE(readText(*w, "编辑框16"), QString("<other row>"));
        // After the clear the time check fails again, and the failed click now empties the output
        // box.
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), QList<ShownMessage>{missing("时间数据不能为空！")});
        QCOMPARE(readText(*w, "编辑框15"), QString());
    }

    // The rows other than the carpenter's add; each click writes only its own output box.
    void otherRows_data()
    {
        // Per row: the output button, its input boxes, the values typed into them, its output box,
        // the expected statement and the messages expected.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QList<ShownMessage>>("messages");
        const QList<ShownMessage> none;
        const QStringList centrifuge{"编辑框18", "编辑框19", "编辑框20"};
        QTest::newRow("carpenter remove")
            << "按钮3" << QStringList{"编辑框16"} << QStringList{"<mod:item_a>"} << "编辑框17"
            << "mods.forestry.Carpenter.removeRecipe(<mod:item_a>);" << none;
        // The remove rows check nothing: an empty box gives empty parentheses and no message.
        QTest::newRow("carpenter remove, empty")
            << "按钮3" << QStringList{"编辑框16"} << QStringList{""} << "编辑框17"
            << "mods.forestry.Carpenter.removeRecipe();" << none;
        // The value goes in untrimmed, its spaces included.
        QTest::newRow("centrifuge remove")
            << "按钮5" << QStringList{"编辑框22"} << QStringList{" <mod:item_a> "} << "编辑框23"
            << "mods.forestry.Centrifuge.removeRecipe( <mod:item_a> );" << none;
        QTest::newRow("centrifuge remove, empty")
            << "按钮5" << QStringList{"编辑框22"} << QStringList{""} << "编辑框23"
            << "mods.forestry.Centrifuge.removeRecipe();" << none;
        QTest::newRow("centrifuge add, worked example")
            << "按钮4" << centrifuge << QStringList{"<mod:item_a>", "<mod:item_b>", "80"}
            << "编辑框21" << "mods.forestry.Centrifuge.addRecipe([<mod:item_a>],<mod:item_b>,80);"
            << none;
        // The product list goes between the brackets exactly as typed. The digits-only time box
        // accepts the minus sign, so "-5" passes.
        QTest::newRow("centrifuge add, list as typed")
            << "按钮4" << centrifuge << QStringList{"<a>%50, <b>", "<c>", "-5"} << "编辑框21"
            << "mods.forestry.Centrifuge.addRecipe([<a>%50, <b>],<c>,-5);" << none;
        // An empty product list gives "[]"; only time and input are checked.
        QTest::newRow("centrifuge add, no products")
            << "按钮4" << centrifuge << QStringList{"", "<mod:item_b>", "80"} << "编辑框21"
            << "mods.forestry.Centrifuge.addRecipe([],<mod:item_b>,80);" << none;
        // The time is checked first, then the input the statement needs.
        QTest::newRow("centrifuge add, time alone")
            << "按钮4" << centrifuge << QStringList{"", "", "80"} << "编辑框21" << ""
            << QList<ShownMessage>{missing("输入数据不能为空！")};
        // With everything empty the time message wins, since time is checked first.
        QTest::newRow("centrifuge add, nothing")
            << "按钮4" << centrifuge << QStringList{"", "", ""} << "编辑框21" << ""
            << QList<ShownMessage>{missing("时间数据不能为空！")};
        // A missing time is reported even when both other boxes are filled.
        QTest::newRow("centrifuge add, no time")
            << "按钮4" << centrifuge << QStringList{"<a>", "<b>", ""} << "编辑框21" << ""
            << QList<ShownMessage>{missing("时间数据不能为空！")};
    }
    void otherRows()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, values);
        QFETCH(QString, output);
        QFETCH(QString, statement);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder recorder;
        auto w = openPage(forestryPage());
        typeInto(*w, boxes, values);
        // Pre-written text shows both outcomes: a passing click replaces it and a failing click
        // empties it.
        writeText(*w, output, "an earlier statement");
        click(*w, button);
        QCOMPARE(readText(*w, output), statement);
        QCOMPARE(recorder.shown(), messages);
        // The row's inputs keep exactly what was typed.
        QCOMPARE(textsOf(*w, boxes), values);
        // Each click writes only its own output box; the other three stay empty.
        for (const QString& other : kOutputBoxes) {
            if (other != output)
                QCOMPARE(readText(*w, other), QString());
        }
    }
};

QTEST_MAIN(ForestryTest)
#include "test_forestry.moc"
