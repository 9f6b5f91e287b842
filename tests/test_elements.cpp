// The 要素 (aspects) page: six rows of one shape, head(item,"aspects"); each
// clicked as a user would.

#include "pages/thaumcraft/elements_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// One statement row of the page: title, button, headLabel, item, aspects and output hold control
// names, while titleCaption and head hold the texts those controls are expected to show.
struct Row {
    QString title;
    QString titleCaption;
    QString button;
    QString headLabel;
    QString head;
    QString afterItem; // the caption after the item box: an entity name is quoted
    QString item; // the item or the entity
    QString aspects;
    QString output;
};

// Rows 0 to 2 build item statements and rows 3 to 5 build entity statements, whose head already
// ends in an opening quote. The box names are pinned exactly as listed and do not run in order; in
// the remove-entity row, for example, 编辑框11 is the item and 编辑框12 the output.
const Row kRows[] = {
    {"标签2", "添加物品要素", "按钮1", "标签1", "mods.thaumcraft.Aspects.add(", ",", "编辑框1", "编辑框2", "编辑框3"},
    {"标签7", "设置物品要素", "按钮2", "标签8", "mods.thaumcraft.Aspects.set(", ",", "编辑框4", "编辑框5", "编辑框6"},
    {"标签13", "移除物品要素", "按钮3", "标签18", "mods.thaumcraft.Aspects.remove(", ",", "编辑框9", "编辑框8", "编辑框7"},
    {"标签35", "添加实体要素", "按钮6", "标签36", "mods.thaumcraft.Aspects.addEntity(\"", "\",", "编辑框18", "编辑框17", "编辑框16"},
    {"标签30", "设置实体要素", "按钮5", "标签29", "mods.thaumcraft.Aspects.setEntity(\"", "\",", "编辑框15", "编辑框14", "编辑框13"},
    {"标签24", "移除实体要素", "按钮4", "标签23", "mods.thaumcraft.Aspects.removeEntity(\"", "\",", "编辑框11", "编辑框10", "编辑框12"},
};
// outputClick_data gives rows at this index and above the quoted-entity examples, so moving a row
// across this boundary changes which statement it is expected to build.
constexpr int kFirstEntityRow = 3;
// Must equal the number of entries in kRows, since every loop indexes kRows up to it.
constexpr int kRowCount = 6;

// init puts this on the clipboard before each test function, and outputClick checks it is still
// there after the click.
const QString kBefore = QStringLiteral("held before");
// Planted in every output box so that a box a click did not touch can be recognised afterwards.
const QString kKept = QStringLiteral("an earlier statement");

// Every other row is filled in and every output box holds text, so a click
// that reads or writes another row's boxes shows in the result.
std::unique_ptr<Window> openWithOtherRowsFilled(int mine)
{
    auto w = openPage(elementsPage());
    for (int i = 0; i < kRowCount; ++i) {
        // The row under test's own output box is filled too, so a failing click has to blank it
        // for the expected "" to match.
        writeText(*w, kRows[i].output, kKept);
        // The row under test keeps its input boxes empty, so the case's typed text is the only
        // input it holds.
        if (i == mine)
            continue;
        writeText(*w, kRows[i].item, "<other:item>");
        writeText(*w, kRows[i].aspects, "OTHER");
    }
    return w;
}

void otherOutputsKept(const Window& w, int mine)
{
    // The row under test is skipped, because its output box is checked against the case's expected
    // statement instead.
    for (int i = 0; i < kRowCount; ++i) {
        if (i != mine)
            QCOMPARE(readText(w, kRows[i].output), kKept);
    }
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签2", "添加物品要素"}, {"按钮1", "输出语句"}, {"标签1", "mods.thaumcraft.Aspects.add("}, {"标签3", ","},
    {"标签4", "\""}, {"标签5", "\""}, {"标签6", ");"}, {"分组框1", "语句输出"},
    {"标签7", "设置物品要素"}, {"按钮2", "输出语句"}, {"标签8", "mods.thaumcraft.Aspects.set("}, {"标签12", ","},
    {"标签11", "\""}, {"标签10", "\""}, {"标签9", ");"}, {"分组框2", "语句输出"},
    {"标签13", "移除物品要素"}, {"按钮3", "输出语句"}, {"标签18", "mods.thaumcraft.Aspects.remove("},
    {"标签17", ","}, {"标签16", "\""}, {"标签15", "\""}, {"标签14", ");"}, {"分组框3", "语句输出"},
    {"标签35", "添加实体要素"}, {"按钮6", "输出语句"}, {"标签36", "mods.thaumcraft.Aspects.addEntity(\""},
    {"标签34", "\","}, {"标签33", "\""}, {"标签32", "\""}, {"标签31", ");"}, {"分组框6", "语句输出"},
    {"标签30", "设置实体要素"}, {"按钮5", "输出语句"}, {"标签29", "mods.thaumcraft.Aspects.setEntity(\""},
    {"标签28", "\","}, {"标签27", "\""}, {"标签26", "\""}, {"标签25", ");"}, {"分组框5", "语句输出"},
    {"标签24", "移除实体要素"}, {"按钮4", "输出语句"}, {"标签23", "mods.thaumcraft.Aspects.removeEntity(\""},
    {"标签22", "\","}, {"标签21", "\""}, {"标签20", "\""}, {"标签19", ");"}, {"分组框4", "语句输出"},
};

} // namespace

// Qt Test runs each private slot as a test function, calling initTestCase once and init before
// every function, including each data row.
class AspectsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    void init() { QGuiApplication::clipboard()->setText(kBefore); }

    void captionsAtOpen()
    {
        auto w = openPage(elementsPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void windowFrame()
    {
        // Only the design value is read here; no window is opened.
        const WindowDesign design = elementsPage();
        QCOMPARE(design.title, QString("Orvandel - 神秘要素部分"));
        QCOMPARE(design.outerSize, QSize(1154, 410));
    }

    void rowDesign_data()
    {
        // There is one case per row, named by its title caption, for example 添加物品要素.
        QTest::addColumn<int>("row");
        for (int i = 0; i < kRowCount; ++i)
            QTest::newRow(qPrintable(kRows[i].titleCaption)) << i;
    }
    void rowDesign()
    {
        QFETCH(int, row);
        const Row& r = kRows[row];
        auto w = openPage(elementsPage());
        auto* title = w->controlAs<QLabel>(r.title);
        QVERIFY(title);
        QCOMPARE(title->text(), r.titleCaption);
        // Only the title label is bold at 12 pixels; the head label beside it must not be bold.
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 12);
        QVERIFY(!w->controlAs<QLabel>(r.headLabel)->font().bold());
        QCOMPARE(readText(*w, r.headLabel), r.head);
        QCOMPARE(readText(*w, r.button), QString("输出语句"));
        auto* output = w->controlAs<QLineEdit>(r.output);
        QVERIFY(output->isReadOnly());
        // The output box must be a direct child of a group box titled 语句输出, so nesting it in
        // another widget would make qobject_cast return null.
        auto* group = qobject_cast<QGroupBox*>(output->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), QString("语句输出"));
        // The item box is editable while the output box is read-only.
        QVERIFY(!w->controlAs<QLineEdit>(r.item)->isReadOnly());
    }

    // Each case types into one row and clicks its button: either the
    // statement, or exactly one message and a blanked output box.
    void outputClick_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("aspects");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QList<ShownMessage>>("messages");
        const QList<ShownMessage> none;
        // Both failures use the same 请输入数据！ text and the same kErrorBox kind and differ only in
        // the message.
        const QList<ShownMessage> noItem{{"物品数据不能为空！", "请输入数据！", kErrorBox}};
        const QList<ShownMessage> noAspects{{"要素数据不能为空！", "请输入数据！", kErrorBox}};
        for (int i = 0; i < kRowCount; ++i) {
            const Row& r = kRows[i];
            const auto add = [&](const char* name, const QString& item, const QString& aspects,
                                 const QString& output, const QList<ShownMessage>& messages) {
                QTest::newRow(qPrintable(r.titleCaption + ": " + name))
                    << i << item << aspects << output << messages;
            };
            // Item statements are head, item, then ,"aspects"); for example
            // mods.thaumcraft.Aspects.add(<mod:item_a>,"ASPECTS_A");.
            if (i < kFirstEntityRow) {
                add("worked example", "<mod:item_a>", "ASPECTS_A",
                    r.head + "<mod:item_a>,\"ASPECTS_A\");", none);
                // Spaces and inner quotes are copied as typed: nothing is trimmed or escaped.
                add("spaces and quotes as typed", " <mod:a b> ", "\"x\" y ",
                    r.head + " <mod:a b> ,\"\"x\" y \");", none);
            } else {
                // The entity is a string: Pig, quoted.
                add("worked example", "Pig", "bestia 2", r.head + "Pig\",\"bestia 2\");", none);
                // Spaces around the entity stay inside the quotes, giving for example ( Pig
                // ","bestia 2 ").
                add("spaces as typed", " Pig ", "bestia 2 ", r.head + " Pig \",\"bestia 2 \");", none);
            }
            // With both boxes empty only the item message appears, so the item is checked first
            // and checking stops at the first failure.
            add("both empty", "", "", "", noItem);
            add("no aspects", "<a>", "", "", noAspects);
            add("no item", "", "ASPECTS", "", noItem);
        }
    }
    void outputClick()
    {
        QFETCH(int, row);
        QFETCH(QString, item);
        QFETCH(QString, aspects);
        QFETCH(QString, output);
        QFETCH(QList<ShownMessage>, messages);
        const Row& r = kRows[row];
        MessageRecorder boxes;
        // The other rows are filled with their own text, so a click that reads the wrong row's
        // boxes produces a statement that does not match.
        auto w = openWithOtherRowsFilled(row);
        type(*w, r.item, item);
        type(*w, r.aspects, aspects);
        click(*w, r.button);
        QCOMPARE(readText(*w, r.output), output); // a failure blanks the earlier statement
        QCOMPARE(boxes.shown(), messages);
        // The input boxes keep what was typed even when the click fails.
        QCOMPARE(readText(*w, r.item), item);
        QCOMPARE(readText(*w, r.aspects), aspects);
        QCOMPARE(QGuiApplication::clipboard()->text(), kBefore);
        otherOutputsKept(*w, row);
    }
};

QTEST_MAIN(AspectsTest)
#include "test_elements.moc"
