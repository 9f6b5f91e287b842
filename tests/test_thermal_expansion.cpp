// The Thermal Expansion page's eight rows, clicked as a user would.

#include "compose/compose.h"
#include "pages/thermal_expansion/thermal_expansion_page.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// These are the three message boxes the rows can show: the copy notice, the empty-value error and
// the clear confirmation, each compared whole with recorded ones.
const ShownMessage kCopied{"已粘贴文本！", "信息：", kNotice};
const ShownMessage kNeedValue{"请输入值！", "请输入值！", kErrorBox};
const ShownMessage kConfirmClear{"是否确认清除？", "请确认", kConfirmation};

// The Pulverizer add boxes are listed in statement order; the last two are the optional by-product
// and its chance. The Smelter list likewise ends with its by-product and chance box 编辑框31.
const QStringList kPulverizerAdd{"编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框18"};
const QStringList kSmelterAdd{"编辑框22", "编辑框23", "编辑框24", "编辑框25", "编辑框26", "编辑框31"};

// There is one output box for each of the eight rows; statements checks that every one but the
// clicked row's stays empty.
const QStringList kOutputBoxes{"编辑框8",  "编辑框3",  "编辑框10", "编辑框13",
                               "编辑框19", "编辑框21", "编辑框27", "编辑框30"};

void typeAll(Window& w, const QStringList& boxes, const QStringList& values)
{
    // QStringList::value gives an empty string past the end. With three values for five boxes, for
    // example, the last two boxes get empty text.
    for (int i = 0; i < boxes.size(); ++i)
        type(w, boxes.at(i), values.value(i));
}

// Opens the page, types 1, 2, 3 ... into the row's boxes and clicks its
// output button.
std::unique_ptr<Window> openAndProduce(const QString& button, const QStringList& boxes)
{
    auto w = openPage(thermalExpansionPage());
    // Six non-empty values cover the longest row (the smelter's six boxes), so every check in any
    // row passes and the click produces a statement.
    typeAll(*w, boxes, {"1", "2", "3", "4", "5", "6"});
    click(*w, button);
    return w;
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "熔岩炉添加"}, {"按钮1", "清空内容"}, {"按钮4", "输出语句"},
    {"标签2", "mods.thermalexpansion.Crucible.addRecipe("}, {"标签14", ","}, {"标签3", ","},
    {"标签4", " * "}, {"标签23", ");"}, {"分组框1", "语句输出"},
    {"标签5", "熔岩炉删除"}, {"标签6", "mods.thermalexpansion.Crucible.removeRecipe("}, {"标签7", ");"},
    {"按钮2", "输出语句"}, {"分组框2", "语句输出"},
    {"标签8", "红石炉添加"}, {"标签9", "mods.thermalexpansion.Furnace.addRecipe("}, {"标签10", ","},
    {"标签11", ","}, {"标签12", ");"}, {"按钮5", "清空内容"}, {"按钮3", "输出语句"}, {"分组框3", "语句输出"},
    {"标签13", "红石炉删除"}, {"标签15", "mods.thermalexpansion.Furnace.removeRecipe("}, {"标签16", ");"},
    {"按钮6", "输出语句"}, {"分组框4", "语句输出"},
    {"标签17", "粉碎机添加"}, {"标签18", "mods.thermalexpansion.Pulverizer.addRecipe("}, {"标签19", ","},
    {"标签20", ","}, {"标签21", ","}, {"标签22", ","}, {"标签24", ");"}, {"按钮7", "清空内容"},
    {"按钮8", "输出语句"}, {"分组框5", "语句输出"},
    {"标签25", "粉碎机删除"}, {"标签26", "mods.thermalexpansion.Pulverizer.removeRecipe("},
    {"标签27", ");"}, {"按钮9", "输出语句"}, {"分组框6", "语句输出"},
    {"标签28", "感应炉添加"}, {"标签29", "mods.thermalexpansion.Smelter.addRecipe("}, {"标签30", ","},
    {"标签31", ","}, {"标签32", ","}, {"标签33", ","}, {"标签38", ","}, {"标签34", ");"}, {"按钮10", "清空内容"},
    {"按钮11", "输出语句"}, {"分组框7", "语句输出"},
    {"标签35", "感应炉删除"}, {"标签36", "mods.thermalexpansion.Smelter.removeRecipe("}, {"标签37", ");"},
    {"按钮12", "输出语句"}, {"分组框8", "语句输出"},
};

} // namespace

class ThermalExpansionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void captionsAtOpen()
    {
        auto w = openPage(thermalExpansionPage());
        // The captions are compared against the full list in design order.
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void opensWithItsTitleAndBoldRowTitles()
    {
        const WindowDesign design = thermalExpansionPage();
        // The designed outer size is fixed here; the screen-fit test relies on each design's outer
        // size.
        QCOMPARE(design.outerSize, QSize(1221, 563));
        auto w = openPage(design);
        QCOMPARE(w->windowTitle(), QString("Orvandel - Thermal Expansion"));
        const QList<QPair<QString, QString>> titles{
            {"标签1", "熔岩炉添加"},  {"标签5", "熔岩炉删除"},  {"标签8", "红石炉添加"},
            {"标签13", "红石炉删除"}, {"标签17", "粉碎机添加"}, {"标签25", "粉碎机删除"},
            {"标签28", "感应炉添加"}, {"标签35", "感应炉删除"},
        };
        for (const auto& [name, caption] : titles) {
            auto* label = w->controlAs<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), caption);
            QVERIFY(label->font().bold());
            // Each row title is bold at 12 px, while the statement label 标签2 is not, so boldness
            // is set per title and not for the whole page.
            QCOMPARE(label->font().pixelSize(), 12);
        }
        QVERIFY(!w->controlAs<QLabel>("标签2")->font().bold());
    }

    // The Crucible add row has its buttons above its statement; the other
    // add rows have them below or after it. Tab goes the way they stand.
    void tabFollowsTheScreen_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("reached");
        // Each row lists widgets that Tab must reach in that order starting from the from widget.
        QTest::newRow("Crucible add, buttons first") << "按钮1" << QStringList{"按钮4", "编辑框9"};
        QTest::newRow("Crucible add, then its output")
            << "编辑框4" << QStringList{"编辑框8", "编辑框1"};
        QTest::newRow("Furnace add") << "编辑框7" << QStringList{"按钮5", "按钮3", "编辑框10"};
        QTest::newRow("Smelter add, the chance box") << "编辑框26"
                                                     << QStringList{"编辑框31", "按钮10", "按钮11", "编辑框27"};
    }
    void tabFollowsTheScreen()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, reached);
        auto w = openPage(thermalExpansionPage());
        checkTabReaches(*w, from, reached);
    }

    // The smelter's chance box stands after the by-product with its ",",
    // overlapping nothing, and the row's buttons still right of the statement.
    void smelterChanceBoxFitsTheRow()
    {
        auto w = openPage(thermalExpansionPage());
        auto* chance = w->controlAs<EditBox>("编辑框31");
        QVERIFY(chance);
        QCOMPARE(chance->mode(), InputMode::Integer);
        // The chance box starts at x 800, right where the comma label ends (792 + 8 = 800), so the
        // two touch without overlapping.
        QCOMPARE(chance->geometry(), QRect(800, 336, 40, 20));
        QCOMPARE(w->controlAs<QLabel>("标签38")->geometry(), QRect(792, 336, 8, 24));
        for (const QString& name : w->controlNames()) {
            auto* other = w->controlAs<QWidget>(name);
            // Only siblings under the same parent are compared, since geometries of widgets under
            // other parents are in other coordinates.
            if (!other || other == chance || other->parentWidget() != chance->parentWidget())
                continue;
            QVERIFY2(!other->geometry().intersects(chance->geometry()), qPrintable(name));
        }
        // right() of the closing label marks where the statement ends. Both row buttons must start
        // past it.
        const int statementEnd = w->controlAs<QLabel>("标签34")->geometry().right();
        QVERIFY(w->controlAs<QWidget>("按钮10")->geometry().left() > statementEnd);
        QVERIFY(w->controlAs<QWidget>("按钮11")->geometry().left() > statementEnd);
    }

    // What the game does with a box, as its hint says (the smelter removal
    // matches its values against the recipe's inputs in swapped order).
    void hintsSayWhatTheGameDoes()
    {
        auto w = openPage(thermalExpansionPage());
        const QList<std::pair<QString, QString>> hints{
            {"编辑框28", "要删除配方的第二个输入物品（必填）"},
            {"编辑框29", "要删除配方的第一个输入物品（必填）"},
            {"编辑框31", "副产物概率，百分比整数（填了副产物则必填）"},
            {"编辑框2", "输出液体，写作 <liquid:名称>（必填）"},
        };
        for (const auto& [box, hint] : hints) {
            auto* widget = w->controlAs<QWidget>(box);
            QCOMPARE(widget->toolTip(), hint);
            // The description must contain the hint but may say more than the tooltip.
            QVERIFY2(widget->accessibleDescription().contains(hint), qPrintable(box));
        }
    }

    void statements_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("statement");

        const QStringList crucibleAdd{"编辑框9", "编辑框11", "编辑框2", "编辑框4"};
        const QStringList furnaceAdd{"编辑框5", "编辑框6", "编辑框7"};
        const QStringList smelterRemove{"编辑框28", "编辑框29"};
        // Five values are shared by rows with fewer boxes; typeAll uses only as many as there are
        // boxes.
        const QStringList five{"<a>", "<b>", "<c>", "<d>", "<e>"};

        QTest::newRow("Crucible add, worked example")
            << "按钮4" << crucibleAdd << QStringList{"800", "<mod:item_a>", "<mod:fluid_a>", "250"}
            << "编辑框8" << "mods.thermalexpansion.Crucible.addRecipe(800,<mod:item_a>,<mod:fluid_a> * 250);";
        QTest::newRow("Crucible remove") << "按钮2" << QStringList{"编辑框1"} << QStringList{"<a>"}
                                         << "编辑框3" << "mods.thermalexpansion.Crucible.removeRecipe(<a>);";
        QTest::newRow("Furnace add") << "按钮3" << furnaceAdd << five << "编辑框10"
                                     << "mods.thermalexpansion.Furnace.addRecipe(<a>,<b>,<c>);";
        QTest::newRow("Furnace remove") << "按钮6" << QStringList{"编辑框12"} << QStringList{"<a>"}
                                        << "编辑框13" << "mods.thermalexpansion.Furnace.removeRecipe(<a>);";
        QTest::newRow("Pulverizer add") << "按钮8" << kPulverizerAdd
                                        << QStringList{"2400", "<mod:ore>", "<mod:dust>*2", "<mod:gravel>", "10"}
                                        << "编辑框19"
                                        << "mods.thermalexpansion.Pulverizer.addRecipe(2400,<mod:ore>,<mod:dust>*2,<mod:gravel>,10);";
        // With three values the by-product and chance boxes stay empty, and the statement ends
        // after the output with neither argument nor their commas.
        QTest::newRow("Pulverizer add, no by-product")
            << "按钮8" << kPulverizerAdd << QStringList{"2400", "<mod:ore>", "<mod:dust>*2"} << "编辑框19"
            << "mods.thermalexpansion.Pulverizer.addRecipe(2400,<mod:ore>,<mod:dust>*2);";
        QTest::newRow("Pulverizer remove") << "按钮9" << QStringList{"编辑框20"} << QStringList{"<a>"}
                                           << "编辑框21" << "mods.thermalexpansion.Pulverizer.removeRecipe(<a>);";
        QTest::newRow("Smelter add")
            << "按钮11" << kSmelterAdd
            << QStringList{"4000", "<mod:sand>", "<mod:ore>", "<mod:ingot>*2", "<mod:slag>", "5"}
            << "编辑框27"
            << "mods.thermalexpansion.Smelter.addRecipe(4000,<mod:sand>,<mod:ore>,<mod:ingot>*2,<mod:slag>,5);";
        QTest::newRow("Smelter add, no by-product")
            << "按钮11" << kSmelterAdd << QStringList{"4000", "<mod:sand>", "<mod:ore>", "<mod:ingot>*2"}
            << "编辑框27" << "mods.thermalexpansion.Smelter.addRecipe(4000,<mod:sand>,<mod:ore>,<mod:ingot>*2);";
        QTest::newRow("Smelter remove, worked example")
            << "按钮12" << smelterRemove << QStringList{"<mod:item_a>", "<mod:item_b>"} << "编辑框30"
            << "mods.thermalexpansion.Smelter.removeRecipe(<mod:item_a>,<mod:item_b>);";
        // Values are used as typed, not trimmed: two spaces count as a value and pass the check,
        // and spaces around an item stay inside the parentheses.
        QTest::newRow("only spaces are a value") << "按钮6" << QStringList{"编辑框12"} << QStringList{"  "}
                                                 << "编辑框13" << "mods.thermalexpansion.Furnace.removeRecipe(  );";
        QTest::newRow("spaces are values") << "按钮6" << QStringList{"编辑框12"} << QStringList{" <a> "}
                                           << "编辑框13" << "mods.thermalexpansion.Furnace.removeRecipe( <a> );";
    }
    void statements()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, values);
        QFETCH(QString, output);
        QFETCH(QString, statement);
        MessageRecorder shown;
        auto w = openPage(thermalExpansionPage());
        typeAll(*w, boxes, values);
        click(*w, button);
        QCOMPARE(readText(*w, output), statement);
        QCOMPARE(clipboard(), statement);
        QCOMPARE(shown.shown(), QList<ShownMessage>{kCopied});
        // A click writes only its own row's output box.
        for (const QString& other : kOutputBoxes) {
            if (other != output)
                QVERIFY2(readText(*w, other).isEmpty(), qPrintable(other));
        }
    }

    // The "," labels of the optional by-product and its chance show only
    // while both are given, settled by each click.
    void optionalPairCommas_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("commas");
        QTest::newRow("Pulverizer add") << "按钮8" << kPulverizerAdd << QStringList{"标签21", "标签22"};
        QTest::newRow("Smelter add") << "按钮11" << kSmelterAdd << QStringList{"标签33", "标签38"};
    }
    void optionalPairCommas()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, commas);
        MessageRecorder shown;
        // The first click has all boxes filled, so the by-product and chance are given and both
        // commas show.
        auto w = openAndProduce(button, boxes);
        for (const QString& comma : commas) {
            QCOMPARE(readText(*w, comma), QString(","));
            QVERIFY(isShown(*w, comma));
        }
        // The last two boxes of the row are blanked, which are the by-product and its chance. The
        // next click hides the commas and empties their text.
        writeText(*w, boxes.at(boxes.size() - 2), QString());
        writeText(*w, boxes.last(), QString());
        click(*w, button);
        for (const QString& comma : commas) {
            QCOMPARE(readText(*w, comma), QString());
            QVERIFY(!isShown(*w, comma));
        }
        // Both clicks copy, the one without by-product included, so two notices are recorded.
        QCOMPARE(shown.shown(), (QList<ShownMessage>{kCopied, kCopied}));
    }

    // Each row checks every box its statement needs, in statement order; a
    // failure shows one message and leaves the output box and the clipboard.
    void checksFailWithoutTouchingOutput_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("output");
        const QStringList crucibleAdd{"编辑框9", "编辑框11", "编辑框2", "编辑框4"};
        const QStringList furnaceAdd{"编辑框5", "编辑框6", "编辑框7"};
        const QStringList smelterRemove{"编辑框28", "编辑框29"};
        // Each row gets one data row per checked box emptied alone, plus one with every box
        // emptied.
        auto each = [](const char* row, const char* button, const QStringList& boxes,
                       const QStringList& checked, const char* output) {
            for (const QString& box : checked)
                QTest::addRow("%s, %s empty", row, qPrintable(box)) << button << boxes << QStringList{box} << output;
            QTest::addRow("%s, all empty", row) << button << boxes << boxes << output;
        };
        each("Crucible add", "按钮4", crucibleAdd, crucibleAdd, "编辑框8");
        each("Crucible remove", "按钮2", {"编辑框1"}, {"编辑框1"}, "编辑框3");
        each("Furnace add", "按钮3", furnaceAdd, furnaceAdd, "编辑框10");
        each("Furnace remove", "按钮6", {"编辑框12"}, {"编辑框12"}, "编辑框13");
        each("Pulverizer add", "按钮8", kPulverizerAdd, kPulverizerAdd, "编辑框19");
        each("Pulverizer remove", "按钮9", {"编辑框20"}, {"编辑框20"}, "编辑框21");
        each("Smelter add", "按钮11", kSmelterAdd, kSmelterAdd, "编辑框27");
        each("Smelter remove", "按钮12", smelterRemove, smelterRemove, "编辑框30");
    }
    void checksFailWithoutTouchingOutput()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, emptied);
        QFETCH(QString, output);
        MessageRecorder shown;
        // A statement is produced first so there is something in the output box for the failed
        // click to leave alone.
        auto w = openAndProduce(button, boxes);
        const QString statement = readText(*w, output);
        QCOMPARE(shown.shown(), QList<ShownMessage>{kCopied});
        QVERIFY(!statement.isEmpty());

        for (const QString& box : emptied)
            writeText(*w, box, QString());
        // The clipboard is changed after the first copy, so a failed click that left it alone can
        // be told from one that copied again.
        QGuiApplication::clipboard()->setText("elsewhere");
        shown.clear();
        click(*w, button);
        // Exactly one error is shown even when every box is empty, so the checks stop at the first
        // empty box.
        QCOMPARE(shown.shown(), QList<ShownMessage>{kNeedValue});
        QCOMPARE(readText(*w, output), statement);
        QCOMPARE(clipboard(), QString("elsewhere"));
    }

    void clearAsksThenBlanksRowAndOutput_data()
    {
        QTest::addColumn<QString>("clearButton");
        QTest::addColumn<QString>("outputButton");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("output");
        QTest::addColumn<Answer>("answer");
        // Each add row pairs its clear button with its output button, its boxes and its output
        // box.
        const struct {
            const char* name;
            const char* clear;
            const char* produce;
            QStringList boxes;
            const char* output;
        } rows[] = {
            {"Crucible add", "按钮1", "按钮4", {"编辑框9", "编辑框11", "编辑框2", "编辑框4"}, "编辑框8"},
            {"Furnace add", "按钮5", "按钮3", {"编辑框5", "编辑框6", "编辑框7"}, "编辑框10"},
            {"Pulverizer add", "按钮7", "按钮8",
             {"编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框18"}, "编辑框19"},
            {"Smelter add", "按钮10", "按钮11", kSmelterAdd, "编辑框27"},
        };
        // Every add row is run once with OK and once with Cancel.
        const std::pair<Answer, const char*> answers[] = {{Answer::Ok, "OK"}, {Answer::Cancel, "Cancel"}};
        for (const auto& row : rows) {
            for (const auto& [answer, label] : answers) {
                QTest::addRow("%s, %s", row.name, label)
                    << row.clear << row.produce << row.boxes << row.output << answer;
            }
        }
    }
    void clearAsksThenBlanksRowAndOutput()
    {
        QFETCH(QString, clearButton);
        QFETCH(QString, outputButton);
        QFETCH(QStringList, boxes);
        QFETCH(QString, output);
        QFETCH(Answer, answer);
        MessageRecorder shown;
        auto w = openPage(thermalExpansionPage());
        // Another row's box and output, which no clear button may touch.
        type(*w, "编辑框1", "<keep>");
        click(*w, "按钮2");
        const QString otherStatement = readText(*w, "编辑框3");
        typeAll(*w, boxes, {"1", "2", "3", "4", "5", "6"});
        click(*w, outputButton);
        const QString statement = readText(*w, output);
        QVERIFY(!statement.isEmpty());

        shown.clear();
        // The next question shown is answered with the given answer.
        shown.answerNext(answer);
        click(*w, clearButton);
        QCOMPARE(shown.shown(), QList<ShownMessage>{kConfirmClear});
        const bool cleared = answer == Answer::Ok;
        for (const QString& box : boxes + QStringList{output})
            QCOMPARE(readText(*w, box).isEmpty(), cleared);
        QCOMPARE(readText(*w, output), cleared ? QString() : statement);
        // Clearing never touches the clipboard, which still holds the statement copied before.
        QCOMPARE(clipboard(), statement);
        QCOMPARE(readText(*w, "编辑框1"), QString("<keep>"));
        // The Crucible remove row's box and statement, filled first, survive any clear button.
        QCOMPARE(readText(*w, "编辑框3"), otherStatement);
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is defined in this file.
QTEST_MAIN(ThermalExpansionTest)
#include "test_thermal_expansion.moc"
