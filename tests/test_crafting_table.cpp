// The main window's two rows, clicked as a user would.

#include "compose/compose.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Slot boxes in reading order, and their brackets.
const QStringList kSlotBoxes{"编辑框4", "编辑框5", "编辑框6", "编辑框8", "编辑框7",
                             "编辑框11", "编辑框10", "编辑框9", "编辑框12"};
const QStringList kBrackets{"标签11", "标签10", "标签15", "标签16", "标签17", "标签18",
                            "标签23", "标签24", "标签20", "标签21", "标签13", "标签31",
                            "标签29", "标签30", "标签26", "标签27", "标签32", "标签33"};

const ShownMessage kCopied{"已粘贴文本！", "信息：", kNotice};

void fillSlots(Window& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        writeText(w, kSlotBoxes.at(i), texts.at(i));
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "删除合成"}, {"标签3", "recipes.remove"}, {"标签4", "("}, {"标签5", ");"}, {"按钮1", "输出语句"},
    {"分组框1", "语句输出"},
    {"标签6", "添加有序合成"}, {"标签7", "recipes.addShaped("}, {"标签39", "*"}, {"标签8", ","}, {"标签9", "["},
    {"标签12", ","}, {"标签14", ","}, {"标签36", ","}, {"标签22", ","}, {"标签19", ","}, {"标签37", ","},
    {"标签28", ","}, {"标签25", ","}, {"标签38", "]"}, {"标签34", ");"}, {"按钮4", "切换无序合成"},
    {"按钮3", "清空内容"}, {"按钮2", "输出语句"}, {"分组框2", "语句输出"},
};

} // namespace

class CraftingTableTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    void init() { QGuiApplication::clipboard()->setText("before"); }

    void captionsAtOpen()
    {
        auto w = openPage(craftingTablePage());
        compareCaptions(*w, kCaptionsAtOpen, kBrackets);
    }

    void removeRow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QList<ShownMessage>>("messages");
        QTest::newRow("item") << "<mod:item_a>" << false << "recipes.remove(<mod:item_a>);"
                              << "recipes.remove(<mod:item_a>);" << QList<ShownMessage>{kCopied};
        QTest::newRow("a space is a value") << " " << false << "recipes.remove( );"
                                            << "recipes.remove( );" << QList<ShownMessage>{kCopied};
        QTest::newRow("quotes as typed") << "\"a\" b" << false << "recipes.remove(\"a\" b);"
                                         << "recipes.remove(\"a\" b);" << QList<ShownMessage>{kCopied};
        QTest::newRow("pasted lines: the first") << "<a:b>\r\n<c:d>" << true << "recipes.remove(<a:b>);"
                                                << "recipes.remove(<a:b>);" << QList<ShownMessage>{kCopied};
        QTest::newRow("empty") << "" << false << "old" << "before"
                               << QList<ShownMessage>{{"请先填写。", "信息：", kNotice}};
    }
    void removeRow()
    {
        QFETCH(QString, item);
        QFETCH(bool, pasted);
        QFETCH(QString, output);
        QFETCH(QString, clipboardAfter);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        writeText(*w, "编辑框2", "old");
        if (pasted)
            paste(*w, "编辑框1", item);
        else
            type(*w, "编辑框1", item);
        click(*w, "按钮1");
        QCOMPARE(readText(*w, "编辑框2"), output);
        QCOMPARE(clipboard(), clipboardAfter);
        QCOMPARE(boxes.shown(), messages);
    }

    void noticeEveryClickEvenWhenUnchanged()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        type(*w, "编辑框1", "<a:b>");
        click(*w, "按钮1");
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{kCopied, kCopied}));
    }

    void addRowWorkedExampleOverClicks()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        type(*w, "编辑框3", "<mod:plate>");
        type(*w, "编辑框14", "4");
        fillSlots(*w, {"<mod:ingot>", "", "<mod:ingot>", "", "<mod:gear>"});
        click(*w, "按钮2");
        const QString first = "recipes.addShaped(<mod:plate>*4,[[<mod:ingot>],null,[<mod:ingot>],"
                              "null,[<mod:gear>],null,null,null,null]);";
        QCOMPARE(readText(*w, "编辑框13"), first);
        QCOMPARE(clipboard(), first);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{kCopied});
        QCOMPARE(readText(*w, "编辑框5"), QString("null"));
        QCOMPARE(readText(*w, "标签15"), QString());
        QCOMPARE(readText(*w, "标签16"), QString());
        QVERIFY(isShown(*w, "标签15")); // the rule never hides a bracket
        click(*w, "按钮2");
        const QString second = "recipes.addShaped(<mod:plate>*4,[[<mod:ingot>],[null],[<mod:ingot>],"
                               "[null],[<mod:gear>],[null],[null],[null],[null]]);";
        QCOMPARE(readText(*w, "编辑框13"), second);
        QCOMPARE(clipboard(), second);
        QCOMPARE(readText(*w, "标签15"), QString("["));
    }

    void addRowEverythingEmpty()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框13"),
                 QString("recipes.addShaped(*,[null,null,null,null,null,null,null,null,null]);"));
        for (const QString& box : kSlotBoxes)
            QCOMPARE(readText(*w, box), QString("null"));
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框13"),
                 QString("recipes.addShaped(*,[[null],[null],[null],[null],[null],[null],[null],"
                         "[null],[null]]);"));
    }

    void shapelessStatementsStayFlat()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "按钮4"), QString("切换有序合成"));
        QCOMPARE(readText(*w, "标签6"), QString("添加无序合成"));
        QCOMPARE(readText(*w, "标签7"), QString("recipes.addShapeless("));
        for (const QString& bracket : kBrackets) {
            QCOMPARE(readText(*w, bracket), QString());
            QVERIFY(!isShown(*w, bracket));
        }
        type(*w, "编辑框3", "<mod:plate>");
        type(*w, "编辑框14", "4");
        fillSlots(*w, {"<mod:ingot>", "", "<mod:ingot>"});
        const QString flat = "recipes.addShapeless(<mod:plate>*4,[<mod:ingot>,null,<mod:ingot>,"
                             "null,null,null,null,null,null]);";
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框13"), flat);
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框13"), flat);
        QCOMPARE(clipboard(), flat);
    }

    void modeSwitchThereAndBackRestoresBrackets()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        click(*w, "按钮2"); // blanks every bracket, fills every slot with null
        type(*w, "编辑框3", "<o>");
        click(*w, "按钮4");
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "按钮4"), QString("切换无序合成"));
        QCOMPARE(readText(*w, "标签6"), QString("添加有序合成"));
        QCOMPARE(readText(*w, "标签7"), QString("recipes.addShaped("));
        for (int i = 0; i < kBrackets.size(); ++i) {
            QCOMPARE(readText(*w, kBrackets.at(i)), QString(i % 2 ? "]" : "["));
            QVERIFY(isShown(*w, kBrackets.at(i)));
        }
        // The switch leaves boxes and the output alone.
        QCOMPARE(readText(*w, "编辑框4"), QString("null"));
        QCOMPARE(readText(*w, "编辑框3"), QString("<o>"));
        QVERIFY(readText(*w, "编辑框13").startsWith("recipes.addShaped(*"));
        // The next click recomputes the brackets from the slot boxes.
        writeText(*w, "编辑框4", "");
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框13"),
                 QString("recipes.addShaped(<o>*,[null,[null],[null],[null],[null],[null],[null],"
                         "[null],[null]]);"));
        QCOMPARE(readText(*w, "标签11"), QString());
        QCOMPARE(readText(*w, "标签15"), QString("["));
    }

    void clearAddRow_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << Answer::Ok;
        QTest::newRow("Cancel") << Answer::Cancel;
    }
    void clearAddRow()
    {
        QFETCH(Answer, answer);
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        type(*w, "编辑框1", "<keep>");
        type(*w, "编辑框3", "<o>");
        type(*w, "编辑框14", "2");
        fillSlots(*w, {"<a>"});
        click(*w, "按钮2");
        click(*w, "按钮4");
        boxes.clear();
        boxes.answerNext(answer);
        click(*w, "按钮3");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        const bool cleared = answer == Answer::Ok;
        for (const QString& box : QStringList{"编辑框3", "编辑框14", "编辑框13"} + kSlotBoxes)
            QCOMPARE(readText(*w, box).isEmpty(), cleared);
        QCOMPARE(readText(*w, "编辑框1"), QString("<keep>"));
        QCOMPARE(readText(*w, "按钮4"), QString("切换有序合成")); // the mode stays
        if (cleared) {
            boxes.clear();
            click(*w, "按钮4"); // back to shaped
            click(*w, "按钮2");
            QCOMPARE(readText(*w, "编辑框13"),
                     QString("recipes.addShaped(*,[null,null,null,null,null,null,null,null,null]);"));
        }
    }

    void pastedCountGoesInAsTyped()
    {
        MessageRecorder boxes;
        auto w = openPage(craftingTablePage());
        type(*w, "编辑框14", "x3");
        QCOMPARE(readText(*w, "编辑框14"), QString("3"));
        paste(*w, "编辑框14", "two");
        click(*w, "按钮2");
        QVERIFY(readText(*w, "编辑框13").startsWith("recipes.addShaped(*3two,["));
    }
};

QTEST_MAIN(CraftingTableTest)
#include "test_crafting_table.moc"
