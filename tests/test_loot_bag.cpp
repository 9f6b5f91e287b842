// The loot bag page: per bag an add row, prefix(item,chance), that tests both
// boxes, and a removal row, prefix(item), that tests nothing.

#include "pages/thaumcraft/loot_bag_page.h"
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

// One statement row of the page: titleCaption and head are expected texts, every other field is a
// control's object name, and head is compared verbatim as the start of the output.
struct Row {
    QString titleCaption;
    QString title;
    QString button;
    QString head;
    QString item;
    QString chance; // empty: a removal row
    QString output;
};

// Add rows come first, then removal rows; tests refer to a row by its index here, and data tags
// use titleCaption. Button and box numbers do not follow row order, so each name is checked
// against the page rather than derived from its position.
const Row kRows[] = {
    {"添加普通藏宝袋物品", "标签6", "按钮2", "mods.thaumcraft.Loot.addCommonLoot(", "编辑框1", "编辑框2", "编辑框3"},
    {"添加非凡藏宝袋物品", "标签8", "按钮1", "mods.thaumcraft.Loot.addUncommonLoot(", "编辑框6", "编辑框5", "编辑框4"},
    {"添加稀有藏宝袋物品", "标签12", "按钮3", "mods.thaumcraft.Loot.addRareLoot(", "编辑框9", "编辑框8", "编辑框7"},
    {"移除普通藏宝袋物品", "标签24", "按钮6", "mods.thaumcraft.Loot.removeCommonLoot(", "编辑框17", "", "编辑框16"},
    {"移除非凡藏宝袋物品", "标签20", "按钮5", "mods.thaumcraft.Loot.removeUncommonLoot(", "编辑框14", "", "编辑框13"},
    {"移除稀有藏宝袋物品", "标签16", "按钮4", "mods.thaumcraft.Loot.removeRareLoot(", "编辑框11", "", "编辑框10"},
};
// Must equal the number of entries in kRows, since every loop bounds its index with this constant
// rather than with the array.
constexpr int kRowCount = 6;

// A row whose chance field is empty has no chance box, so callers skip typing into it and the
// click must not ask for one.
bool addsItem(const Row& row)
{
    return !row.chance.isEmpty();
}

// Put on the clipboard by init before each test function, so outputClick can show that no row
// copies its statement.
const QString kClipboardBefore = QStringLiteral("on the clipboard");
// Written into every output box first, so that a click which blanks or rewrites a box it should
// not touch becomes visible.
const QString kEarlier = QStringLiteral("earlier statement");

// With every other row filled in and every output box holding text, a click
// that touches another row's boxes shows.
std::unique_ptr<Window> openAmongFilledRows(int mine)
{
    // Each output box gets kEarlier, including the row under test, so a failing click on that row
    // is expected to leave an empty box rather than the earlier text.
    auto w = openPage(lootBagPage());
    for (int i = 0; i < kRowCount; ++i) {
        writeText(*w, kRows[i].output, kEarlier);
        if (i == mine)
            continue;
        // Rows other than mine get an item and, for add rows, a chance of 77; if a click read
        // another row's boxes, its output would differ from the expected one.
        writeText(*w, kRows[i].item, "<another:item>");
        if (addsItem(kRows[i]))
            writeText(*w, kRows[i].chance, "77");
    }
    return w;
}

// Checks that the click rewrote or blanked no other row's output box; the caller checks the row
// under test itself.
void expectOtherRowsUntouched(const Window& w, int mine)
{
    for (int i = 0; i < kRowCount; ++i) {
        if (i != mine)
            QCOMPARE(readText(w, kRows[i].output), kEarlier);
    }
}

// Leaving the chance box, as a user does on the way to the button, must not
// rewrite what was typed (a chance of 0 stays 0).
void typeRow(Window& w, const Row& row, const QString& item, const QString& chance)
{
    // The item box is typed into for every row, while removal rows have no chance box, so the
    // chance argument is ignored for them.
    type(w, row.item, item);
    if (addsItem(row)) {
        type(w, row.chance, chance);
        // Moves focus out of the chance box before the click, so the test covers whatever the box
        // does on losing focus.
        focusThrough(w, row.chance);
    }
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签6", "添加普通藏宝袋物品"}, {"标签1", "mods.thaumcraft.Loot.addCommonLoot("}, {"标签2", ","},
    {"标签3", ");"}, {"按钮2", "输出语句"}, {"分组框1", "语句输出"},
    {"标签8", "添加非凡藏宝袋物品"}, {"标签7", "mods.thaumcraft.Loot.addUncommonLoot("}, {"标签5", ","},
    {"标签4", ");"}, {"按钮1", "输出语句"}, {"分组框2", "语句输出"},
    {"标签12", "添加稀有藏宝袋物品"}, {"标签11", "mods.thaumcraft.Loot.addRareLoot("}, {"标签10", ","},
    {"标签9", ");"}, {"按钮3", "输出语句"}, {"分组框3", "语句输出"},
    {"标签24", "移除普通藏宝袋物品"}, {"标签23", "mods.thaumcraft.Loot.removeCommonLoot("}, {"标签21", ");"},
    {"按钮6", "输出语句"}, {"分组框6", "语句输出"},
    {"标签20", "移除非凡藏宝袋物品"}, {"标签19", "mods.thaumcraft.Loot.removeUncommonLoot("}, {"标签17", ");"},
    {"按钮5", "输出语句"}, {"分组框5", "语句输出"},
    {"标签16", "移除稀有藏宝袋物品"}, {"标签15", "mods.thaumcraft.Loot.removeRareLoot("}, {"标签13", ");"},
    {"按钮4", "输出语句"}, {"分组框4", "语句输出"},
};

} // namespace

// Drives the loot bag page through the harness: captions and frame at open, each row's look, the
// statement or message after a click, and which typed characters the chance box keeps.
class LootBagTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    // Runs before each test function, so the clipboard check in outputClick compares against a
    // known text.
    void init() { QGuiApplication::clipboard()->setText(kClipboardBefore); }

    void captionsAtOpen()
    {
        auto w = openPage(lootBagPage());
        compareCaptions(*w, kCaptionsAtOpen);
    }

    // Checks the design itself without building a window: its title and its outer size including
    // the frame.
    void windowFrame()
    {
        const WindowDesign design = lootBagPage();
        QCOMPARE(design.title, QString("Orvandel - 神秘藏宝袋部分"));
        QCOMPARE(design.outerSize, QSize(916, 397));
    }

    void rowLooks_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < kRowCount; ++i)
            QTest::newRow(qPrintable(kRows[i].titleCaption)) << i;
    }
    // The title must be a bold 12 px label; pixelSize is -1 when a font is given in points, so
    // this also checks the size is set in pixels. The output box must be read-only and sit
    // directly in a group box.
    void rowLooks()
    {
        QFETCH(int, row);
        auto w = openPage(lootBagPage());
        auto* title = w->controlAs<QLabel>(kRows[row].title);
        QVERIFY(title);
        QCOMPARE(title->text(), kRows[row].titleCaption);
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 12);
        QCOMPARE(readText(*w, kRows[row].button), QString("输出语句"));
        auto* output = w->controlAs<QLineEdit>(kRows[row].output);
        QVERIFY(output->isReadOnly());
        auto* group = qobject_cast<QGroupBox*>(output->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), QString("语句输出"));
    }

    // Each case types into one row and clicks its button: either the
    // statement, or exactly one message and a blanked output box.
    void outputClick_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("chance");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QList<ShownMessage>>("messages");
        // Expected messages as the recorder lists them; removal rows always expect this empty
        // list.
        const QList<ShownMessage> none;
        const QList<ShownMessage> noItem{{"请输入添加的物品！", "请输入！", kErrorBox}};
        const QList<ShownMessage> noChance{{"请输入获得物品概率！", "请输入！", kErrorBox}};
        // The number is a weight; a negative one crashes the game when a bag opens.
        const QList<ShownMessage> negative{{"权重不能小于 0！", "请输入！", kErrorBox}};
        // Each add row gets eight cases and each removal row three, tagged by the row's title
        // caption followed by the case name.
        for (int i = 0; i < kRowCount; ++i) {
            const Row& r = kRows[i];
            const auto add = [&](const char* name, const QString& item, const QString& chance,
                                 const QString& output, const QList<ShownMessage>& messages) {
                QTest::newRow(qPrintable(r.titleCaption + ": " + name))
                    << i << item << chance << output << messages;
            };
            // A removal row tests neither box: even an empty item yields head followed by ");" and
            // no message.
            if (!addsItem(r)) {
                add("worked example", "<mod:item_a>", "", r.head + "<mod:item_a>);", none);
                add("spaces and quotes as typed", " \"<mod:a b>\" ", "", r.head + " \"<mod:a b>\" );", none);
                add("empty item, nothing tested", "", "", r.head + ");", none);
                continue;
            }
            // The statement is head, item, a comma, chance, then ");", so the common row gives
            // mods.thaumcraft.Loot.addCommonLoot(<mod:item_a>,25);.
            add("worked example", "<mod:item_a>", "25", r.head + "<mod:item_a>,25);", none);
            // Item text is copied with its spaces and quotes, and 0 is an accepted weight.
            add("spaces and quotes as typed, chance 0", " \"<mod:a b>\" ", "0",
                r.head + " \"<mod:a b>\" ,0);", none);
            add("negative weight", "<mod:item_a>", "-3", "", negative);
            // A negative number too long for an integer must still give the negative-weight
            // message and a blank box.
            add("negative weight too long to read", "<mod:item_a>", "-99999999999999999999", "", negative);
            // The item is tested before the weight: with no item only the item message shows,
            // whatever the chance box holds.
            add("negative weight, no item", "", "-3", "", noItem);
            add("both empty", "", "", "", noItem);
            // With an item but no chance, only the chance message shows.
            add("no chance", "<a>", "", "", noChance);
            add("no item", "", "5", "", noItem);
        }
    }
    void outputClick()
    {
        QFETCH(int, row);
        QFETCH(QString, item);
        QFETCH(QString, chance);
        QFETCH(QString, output);
        QFETCH(QList<ShownMessage>, messages);
        const Row& r = kRows[row];
        MessageRecorder boxes;
        // Every other row is filled first, so reading or writing the wrong row's boxes shows in
        // the output or in expectOtherRowsUntouched.
        auto w = openAmongFilledRows(row);
        typeRow(*w, r, item, chance);
        click(*w, r.button);
        QCOMPARE(readText(*w, r.output), output); // a failure blanks the earlier statement
        // The recorder lists every message box the click showed, so an extra message or a missing
        // one fails the comparison.
        QCOMPARE(boxes.shown(), messages);
        // No loot bag row copies its statement, so the clipboard text set by init must be
        // unchanged.
        QCOMPARE(QGuiApplication::clipboard()->text(), kClipboardBefore);
        expectOtherRowsUntouched(*w, row);
    }

    // The game weighs a bag's entries; the number is no percentage.
    void weightHint()
    {
        auto w = openPage(lootBagPage());
        // The chance boxes of the three add rows, as named in kRows.
        for (const QString box : {"编辑框2", "编辑框5", "编辑框8"}) {
            QCOMPARE(w->controlAs<QWidget>(box)->toolTip(),
                     QString("该物品的权重：相对于袋中其他物品，不是百分比（仅数字，不小于 0，必填）"));
        }
    }

    // Only add rows have a chance box to test.
    void chanceBoxRefusesTypedLetters_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < kRowCount; ++i) {
            if (addsItem(kRows[i]))
                QTest::newRow(qPrintable(kRows[i].titleCaption)) << i;
        }
    }
    void chanceBoxRefusesTypedLetters()
    {
        QFETCH(int, row);
        const Row& r = kRows[row];
        MessageRecorder boxes;
        auto w = openPage(lootBagPage());
        type(*w, r.item, "<mod:x1>");
        // Typed letters and the space are dropped while digits and the minus sign stay, so x1 a2-
        // leaves 12-.
        type(*w, r.chance, "x1 a2-");
        QCOMPARE(readText(*w, r.chance), QString("12-"));
        QCOMPARE(readText(*w, r.item), QString("<mod:x1>")); // the item box takes anything
        click(*w, r.button);
        // The click copies the kept text 12- into the statement unchanged, between the item's
        // comma and ");".
        QCOMPARE(readText(*w, r.output), r.head + "<mod:x1>,12-);");
    }
};

QTEST_MAIN(LootBagTest)
#include "test_loot_bag.moc"
