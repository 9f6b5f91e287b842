// The crucible page's two rows and its clear button, clicked as a user would.

#include "app/page_menu.h"
#include "compose/compose.h"
#include "pages/thaumcraft/crucible_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

const QStringList kAddInputs{"编辑框1", "编辑框2", "编辑框3", "编辑框4"};
const QStringList kWorkedExample{"RESEARCH_A", "<mod:item_a>", "<mod:item_b>", "ASPECTS_A"};
const QString kWorkedStatement =
    "mods.thaumcraft.Crucible.addRecipe(\"RESEARCH_A\",<mod:item_a>,<mod:item_b>,\"ASPECTS_A\");";
const QString kClipboardBefore = "held before";

void typeAddInputs(Window& w, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        type(w, kAddInputs.at(i), texts.at(i));
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

class CrucibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    void init() { QGuiApplication::clipboard()->setText(kClipboardBefore); }
    // Both rows publish to their output box only: no test may have touched
    // the clipboard.
    void cleanup() { QCOMPARE(clipboard(), kClipboardBefore); }

    void opensFromTheMenuAsDesigned()
    {
        PageFactory page = nullptr;
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.path == QStringList{"切换", "神秘时代4", "坩埚部分"})
                page = entry.page;
        }
        QVERIFY(page);
        const WindowDesign design = page();
        QCOMPARE(design.title, QString("Orvandel - 神秘坩埚部分"));
        QCOMPARE(design.outerSize, QSize(612, 316));
        auto w = openPage(design);
        for (const char* title : {"标签6", "标签11"}) {
            const QFont font = w->controlAs<QLabel>(title)->font();
            QVERIFY(font.bold());
            QCOMPARE(font.pixelSize(), 12);
        }
        QVERIFY(!w->controlAs<QLabel>("标签1")->font().bold());
        for (const char* output : {"编辑框5", "编辑框7"})
            QVERIFY(w->controlAs<QLineEdit>(output)->isReadOnly());
        QVERIFY(!w->controlAs<QLineEdit>("编辑框1")->isReadOnly());
    }

    void addRow_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("output");
        QTest::newRow("worked example") << kWorkedExample << kWorkedStatement;
        QTest::newRow("spaces and quotes as typed")
            << QStringList{" \"R\" ", " ", "<a> b", "\"x\",y"}
            << "mods.thaumcraft.Crucible.addRecipe(\" \"R\" \", ,<a> b,\"\"x\",y\");";
    }
    void addRow()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, output);
        MessageRecorder boxes;
        auto w = openPage(cruciblePage());
        writeText(*w, "编辑框7", "removal kept");
        typeAddInputs(*w, inputs);
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框5"), output);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(readText(*w, "编辑框7"), QString("removal kept"));
    }

    void failedCheck_data()
    {
        QTest::addColumn<QStringList>("emptied"); // inputs blanked before the click
        QTest::addColumn<QString>("message");
        QTest::newRow("all four: the first check only") << kAddInputs << "请输入绑定的研究！";
        QTest::newRow("product and item") << QStringList{"编辑框2", "编辑框3"} << "请输入成品数据！";
        QTest::newRow("item and aspects") << QStringList{"编辑框3", "编辑框4"} << "请输入物品数据！";
        QTest::newRow("aspects") << QStringList{"编辑框4"} << "请输入源质数据！";
    }
    void failedCheck()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        MessageRecorder boxes;
        auto w = openPage(cruciblePage());
        typeAddInputs(*w, kWorkedExample);
        click(*w, "按钮4");
        QCOMPARE(readText(*w, "编辑框5"), kWorkedStatement);
        writeText(*w, "编辑框7", "removal kept");
        for (const QString& box : emptied)
            writeText(*w, box, QString());
        click(*w, "按钮4");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{message, "请输入！", kErrorBox}}));
        QCOMPARE(readText(*w, "编辑框5"), QString());
        QCOMPARE(readText(*w, "编辑框7"), QString("removal kept"));
    }

    void removeRow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("output");
        QTest::newRow("item") << "<mod:item_a>"
                              << "mods.thaumcraft.Crucible.removeRecipe(<mod:item_a>);";
        QTest::newRow("spaces and quotes as typed")
            << " \"a\" " << "mods.thaumcraft.Crucible.removeRecipe( \"a\" );";
        QTest::newRow("empty is not checked") << "" << "mods.thaumcraft.Crucible.removeRecipe();";
    }
    void removeRow()
    {
        QFETCH(QString, item);
        QFETCH(QString, output);
        MessageRecorder boxes;
        auto w = openPage(cruciblePage());
        writeText(*w, "编辑框5", "add kept");
        type(*w, "编辑框6", item);
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框7"), output);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(readText(*w, "编辑框5"), QString("add kept"));
    }

    void clearAsksThenBlanksTheFourInputs_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("OK") << Answer::Ok;
        QTest::newRow("Cancel") << Answer::Cancel;
    }
    void clearAsksThenBlanksTheFourInputs()
    {
        QFETCH(Answer, answer);
        MessageRecorder boxes;
        auto w = openPage(cruciblePage());
        typeAddInputs(*w, kWorkedExample);
        click(*w, "按钮4");
        type(*w, "编辑框6", "<mod:item_c>");
        boxes.answerNext(answer);
        click(*w, "按钮1");
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        const QStringList expected = answer == Answer::Ok ? QStringList{"", "", "", ""} : kWorkedExample;
        for (int i = 0; i < kAddInputs.size(); ++i)
            QCOMPARE(readText(*w, kAddInputs.at(i)), expected.at(i));
        QCOMPARE(readText(*w, "编辑框5"), kWorkedStatement);
        QCOMPARE(readText(*w, "编辑框6"), QString("<mod:item_c>"));
    }
};

QTEST_MAIN(CrucibleTest)
#include "test_crucible.moc"
