// The Botania page's six rows, driven through their real widgets.

#include "app/page_menu.h"
#include "compose/compose.h"
#include "pages/botania/botania_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Boxes and what to type into them, in typing order.
using Entries = QList<std::pair<QString, QString>>;

// The clipboard text that init() puts in place before each test function; a clipboard still
// reading this shows that the click copied nothing.
const QString kBefore = QStringLiteral("before");
// The message box a successful copy raises, the one a failed required-value check raises, and the
// confirmation each clear button asks before clearing.
const ShownMessage kCopied{"已粘贴文本！", "信息：", kNotice};
const ShownMessage kMissing{"请输入值！", "请输入值！", kErrorBox};
const ShownMessage kClearAsked{"是否确认清除？", "请确认", kConfirmation};

// The brewing add row: ingredient boxes in list order, then the brew name.
const QStringList kBrewBoxes{"编辑框9", "编辑框1", "编辑框2", "编辑框3",
                             "编辑框6", "编辑框5", "编辑框4", "编辑框7"};
// The "," before ingredients 2 to 7.
const QStringList kSeparators{"标签14", "标签3", "标签4", "标签15", "标签6", "标签5"};

// Types each text key by key and then moves the focus on, as a user filling
// the form would; an integer box settles its text as the focus leaves it.
void fill(Window& w, const Entries& entries)
{
    for (const auto& [box, text] : entries) {
        type(w, box, text);
        // The focus leaves each box before the next one is typed, so an integer box is already
        // settled when the click comes; for example, "007" typed into 编辑框17 reads "7" by then.
        focusThrough(w, box);
    }
}

// Pairs the texts with kBrewBoxes by index: the first text goes to 编辑框9, the eighth to the brew
// name 编辑框7. A shorter list leaves the remaining boxes untyped, so an empty list types nothing.
// at() requires at most eight texts.
Entries brewEntries(const QStringList& texts)
{
    Entries entries;
    for (int i = 0; i < texts.size(); ++i)
        entries.append({kBrewBoxes.at(i), texts.at(i)});
    return entries;
}

// The separators shown with their comma. A label is shown exactly when it
// carries its comma; one that is not comes out marked with "?".
QStringList shownSeparators(const Window& w)
{
    QStringList shown;
    for (const QString& label : kSeparators) {
        // A separator counts as carrying its comma only when its text is exactly ",".
        const bool comma = readText(w, label) == ",";
        // Shown with "," is listed; hidden without "," is left out. Either mismatch is listed with
        // "?", which no expected list contains, so the comparison fails and names the label.
        if (isShown(w, label) != comma)
            shown << label + "?";
        else if (comma)
            shown << label;
    }
    return shown;
}

QString clipboard()
{
    // Reads the system clipboard, where the copying rows publish their statement.
    return QGuiApplication::clipboard()->text();
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "酿造合成"}, {"标签2", "mods.botania.Brew.addRecipe(["}, {"标签14", ","}, {"标签3", ","},
    {"标签4", ","}, {"标签15", ","}, {"标签6", ","}, {"标签5", ","}, {"标签7", "]"}, {"标签8", ","},
    {"标签9", "\""}, {"标签10", "\""}, {"标签11", ");"}, {"按钮3", "清空内容"}, {"按钮2", "输出语句"},
    {"分组框1", "语句输出"},
    {"标签12", "精灵门交易"}, {"标签13", "mods.botania.ElvenTrade.addRecipe("}, {"标签16", ","},
    {"标签17", "["}, {"标签18", "]"}, {"标签19", ");"}, {"按钮1", "清空内容"}, {"按钮4", "输出语句"},
    {"分组框2", "语句输出"},
    {"标签22", "魔力池(不带炼造催化/炼金催化)"}, {"标签24", "mods.botania.ManaInfusion.addInfusion("},
    {"标签25", ","}, {"标签26", ","}, {"标签27", ");"}, {"按钮6", "清空内容"}, {"按钮7", "输出语句"},
    {"分组框4", "语句输出"},
    {"标签33", "酿造合成删除"}, {"标签32", "mods.botania.Brew.removeRecipe(\""}, {"标签34", "\");"},
    {"按钮9", "输出语句"}, {"分组框7", "语句输出"},
    {"标签20", "精灵门交易删除"}, {"标签21", "mods.botania.ElvenTrade.removeRecipe("}, {"标签23", ");"},
    {"按钮5", "输出语句"}, {"分组框3", "语句输出"},
    {"标签29", "魔力池(不带炼造催化/炼金催化)删除"}, {"标签30", "mods.botania.ManaInfusion.removeRecipe("},
    {"标签31", ");"}, {"按钮8", "输出语句"}, {"分组框6", "语句输出"},
};

} // namespace

// Each test opens its own fresh page through openPage. A MessageRecorder is set up wherever a
// click may raise a message box, so the boxes it raises can be compared.
class BotaniaTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test function.
    void initTestCase() { applyDefaultAppearance(); }
    // Runs before every test function and every data row, so each clipboard check starts from
    // kBefore whatever earlier rows copied.
    void init() { QGuiApplication::clipboard()->setText(kBefore); }

    void captionsAtOpen()
    {
        auto w = openPage(botaniaPage());
        // Checks every caption in kCaptionsAtOpen against the page as it first opens.
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void menuOpensThePage()
    {
        bool found = false;
        // Compares the factory by function pointer; |= lets the test pass if at least one entry
        // has this menu path and opens this page.
        for (const MenuEntry& entry : pageMenu())
            found |= entry.path == QStringList{"切换", "植物魔法"} && entry.page == botaniaPage;
        QVERIFY(found);
        const WindowDesign design = botaniaPage();
        QCOMPARE(design.title, QString("Orvandel - Botania"));
        // The size of the window's outer frame, as its design gives it.
        QCOMPARE(design.outerSize, QSize(1231, 493));
    }

    void rowTitles_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        // The rectangle is the label's geometry(), in its parent's coordinates.
        QTest::newRow("brewing add") << "标签1" << "酿造合成" << QRect(16, 16, 64, 32);
        QTest::newRow("elven trade add") << "标签12" << "精灵门交易" << QRect(16, 197, 72, 32);
        QTest::newRow("mana add") << "标签22" << "魔力池(不带炼造催化/炼金催化)"
                                  << QRect(16, 328, 192, 32);
        QTest::newRow("brewing remove") << "标签33" << "酿造合成删除" << QRect(632, 24, 80, 32);
        QTest::newRow("elven trade remove") << "标签20" << "精灵门交易删除"
                                            << QRect(640, 176, 96, 32);
        QTest::newRow("mana remove") << "标签29" << "魔力池(不带炼造催化/炼金催化)删除"
                                     << QRect(640, 328, 240, 32);
    }
    void rowTitles()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        auto w = openPage(botaniaPage());
        auto* title = w->controlAs<QLabel>(label);
        QVERIFY(title);
        QCOMPARE(title->text(), caption);
        QCOMPARE(title->geometry(), rect);
        // Each row title is bold at 12 px.
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pixelSize(), 12);
        // Every other label keeps the window's plain font.
        QVERIFY(!w->controlAs<QLabel>("标签2")->font().bold());
    }

    void boxesTakeTypingExceptTheOutputBoxes()
    {
        auto w = openPage(botaniaPage());
        // The output boxes that refuse typing. 编辑框20 is also an output box, but it is writable, so
        // it is not listed here.
        const QStringList readOnly{"编辑框8", "编辑框12", "编辑框18", "编辑框22", "编辑框14"};
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            // Every box, including the output boxes, starts empty.
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
            QCOMPARE(box->isReadOnly(), readOnly.contains(box->objectName()));
        }
        // The total count makes any box added or lost fail this test.
        QCOMPARE(w->findChildren<QLineEdit*>().size(), 22);
        // The mana removal output box sits inside its own group box, 分组框6.
        QCOMPARE(w->controlAs<QLineEdit>("编辑框20")->parentWidget()->objectName(),
                 QString("分组框6"));
    }

    // The game looks a brew up by its exact key, so the hint lists them.
    void brewNameHintsListTheKeys()
    {
        auto w = openPage(botaniaPage());
        QCOMPARE(w->controlAs<QWidget>("编辑框7")->toolTip(),
                 QString("酿造名称（必填，区分大小写）：speed, strength, haste, healing, jumpBoost, "
                         "regen, regenWeak, resistance, fireResistance, waterBreathing, invisibility, "
                         "nightVision, absorption, overload, soulCross, featherfeet, emptiness, "
                         "bloodthirst, allure, clear；装有神秘时代时还有 warpWard"));
        QCOMPARE(w->controlAs<QWidget>("编辑框21")->toolTip(), QString("要删除的酿造名称，区分大小写（必填）"));
        // Each ingredient box has its own hint; this checks the first one.
        QCOMPARE(w->controlAs<QWidget>("编辑框9")->toolTip(), QString("第1种材料（至少填一种）"));
    }

    void eachOpeningStartsFromTheDesign()
    {
        // Records the missing-value message that the click with empty boxes raises.
        MessageRecorder boxes;
        {
            // The inner scope closes this window before the second one opens, so anything the
            // first opening left behind would show on the second.
            auto used = openPage(botaniaPage());
            click(*used, "按钮2"); // hides every separator
            fill(*used, {{"编辑框21", "BREW_A"}});
        }
        auto w = openPage(botaniaPage());
        // The fresh page shows all six separators again, although the click hid them on the first
        // page.
        QCOMPARE(shownSeparators(*w), kSeparators);
        QCOMPARE(readText(*w, "编辑框21"), QString());
    }

    void brewingAdd_data()
    {
        QTest::addColumn<QStringList>("texts"); // ingredients 1 to 7, brew name
        QTest::addColumn<QString>("statement"); // empty: a check fails
        QTest::addColumn<QStringList>("shown"); // separators shown afterwards
        // Ingredients 1 and 5 are filled. The separator before ingredient k shows only when
        // ingredient k and some earlier ingredient are both filled, so only 标签15, the one before
        // ingredient 5, is shown.
        QTest::newRow("worked example")
            << QStringList{"<mod:herb_a>", "", "", "", "<mod:herb_b>", "", "", "BREW_A"}
            << "mods.botania.Brew.addRecipe([<mod:herb_a>,<mod:herb_b>],\"BREW_A\");"
            << QStringList{"标签15"};
        QTest::newRow("everything filled")
            << QStringList{"<a>", "<b>", "<c>", "<d>", "<e>", "<f>", "<g>", "B"}
            << "mods.botania.Brew.addRecipe([<a>,<b>,<c>,<d>,<e>,<f>,<g>],\"B\");" << kSeparators;
        // An empty list types into no box at all.
        QTest::newRow("every box empty") << QStringList{} << QString() << QStringList{};
        QTest::newRow("no ingredient")
            << QStringList{"", "", "", "", "", "", "", "speed"} << QString() << QStringList{};
        // The separators update even when the check fails: ingredients 2 and 3 are filled, so 标签3
        // shows, but the missing brew name stops the statement.
        QTest::newRow("no brew name")
            << QStringList{"", "<a>", "<b>"} << QString() << QStringList{"标签3"};
        QTest::newRow("only the first ingredient")
            << QStringList{"<a>", "", "", "", "", "", "", "B"}
            << "mods.botania.Brew.addRecipe([<a>],\"B\");" << QStringList{};
        QTest::newRow("gap in the middle")
            << QStringList{"<a>", "<b>", "", "<d>", "", "", "<g>", "B"}
            << "mods.botania.Brew.addRecipe([<a>,<b>,<d>,<g>],\"B\");"
            << QStringList{"标签14", "标签4", "标签5"};
        QTest::newRow("first ingredient empty")
            << QStringList{"", "<mod:b>", "<mod:c>", "", "", "", "", "speed"}
            << "mods.botania.Brew.addRecipe([<mod:b>,<mod:c>],\"speed\");" << QStringList{"标签3"};
        QTest::newRow("only the last ingredient")
            << QStringList{"", "", "", "", "", "", "<g>", "speed"}
            << "mods.botania.Brew.addRecipe([<g>],\"speed\");" << QStringList{};
        QTest::newRow("first of the second line after empties")
            << QStringList{"", "", "", "", "<e>", "", "<g>", "speed"}
            << "mods.botania.Brew.addRecipe([<e>,<g>],\"speed\");" << QStringList{"标签5"};
        // A lone space counts as filled: it goes into the statement as it is and brings its
        // separator 标签3.
        QTest::newRow("a space is an ingredient")
            << QStringList{"<a>", "", " ", "", "", "", "", "B"}
            << "mods.botania.Brew.addRecipe([<a>, ],\"B\");" << QStringList{"标签3"};
    }
    void brewingAdd()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, statement);
        QFETCH(QStringList, shown);
        MessageRecorder boxes;
        auto w = openPage(botaniaPage());
        // Pre-filling the output box tells a failed check, which leaves "old", from one that
        // writes a statement.
        writeText(*w, "编辑框8", "old");
        fill(*w, brewEntries(texts));
        click(*w, "按钮2");
        // A failed check leaves the output box as it was.
        QCOMPARE(readText(*w, "编辑框8"), statement.isEmpty() ? QString("old") : statement);
        QCOMPARE(shownSeparators(*w), shown);
        // The output box alone: no notice, the clipboard as it was.
        QCOMPARE(boxes.shown(),
                 statement.isEmpty() ? QList<ShownMessage>{kMissing} : QList<ShownMessage>{});
        QCOMPARE(clipboard(), kBefore);
    }

    void separatorsFollowTheBoxesAtEachClickOnly()
    {
        // Records the message boxes the clicks may raise.
        MessageRecorder boxes;
        auto w = openPage(botaniaPage());
        fill(*w, brewEntries({"<a>", "<b>", "<c>", "", "", "", "", "B"}));
        click(*w, "按钮2");
        // Ingredients 1 to 3 are filled, so the separators before 2 and 3 show.
        QCOMPARE(shownSeparators(*w), (QStringList{"标签14", "标签3"}));
        // Empties ingredient 2, then types ingredient 7.
        writeText(*w, "编辑框1", "");
        fill(*w, {{"编辑框4", "<g>"}});
        QCOMPARE(shownSeparators(*w), (QStringList{"标签14", "标签3"})); // typing changes nothing
        click(*w, "按钮2");
        // Ingredients 1, 3 and 7 now give the separators before 3 (标签3) and before 7 (标签5).
        QCOMPARE(shownSeparators(*w), (QStringList{"标签3", "标签5"}));
        QCOMPARE(readText(*w, "编辑框8"), QString("mods.botania.Brew.addRecipe([<a>,<c>,<g>],\"B\");"));
        // Clicking again with the same boxes writes the same statement again.
        click(*w, "按钮2");
        QCOMPARE(readText(*w, "编辑框8"), QString("mods.botania.Brew.addRecipe([<a>,<c>,<g>],\"B\");"));
    }

    // The five rows that publish to the clipboard, as they succeed and fail.
    void clipboardRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement"); // empty: a check fails
        // statement defaults to empty, which marks a row whose check must fail.
        auto row = [](const char* name, const char* button, const Entries& entries,
                      const char* outputBox, const QString& statement = {}) {
            QTest::newRow(name) << QString(button) << entries << QString(outputBox) << statement;
        };
        // The output box 编辑框11 comes first in the statement; the input box 编辑框10 goes inside the
        // brackets.
        row("elven trade add", "按钮4", {{"编辑框11", "<mod:wood_b>"}, {"编辑框10", "<mod:wood_a>"}},
            "编辑框12", "mods.botania.ElvenTrade.addRecipe(<mod:wood_b>,[<mod:wood_a>]);");
        row("elven trade add, inputs empty", "按钮4", {{"编辑框11", "<o>"}}, "编辑框12");
        row("elven trade add, output empty", "按钮4", {{"编辑框10", "<i>"}}, "编辑框12");
        row("elven trade add, both empty", "按钮4", {}, "编辑框12");
        row("mana add", "按钮7",
            {{"编辑框15", "<mod:ingot_b>"}, {"编辑框16", "<mod:ingot_a>"}, {"编辑框17", "3000"}},
            "编辑框18", "mods.botania.ManaInfusion.addInfusion(<mod:ingot_b>,<mod:ingot_a>,3000);");
        row("mana add, leading zeros", "按钮7",
            {{"编辑框15", "<o>"}, {"编辑框16", "<i>"}, {"编辑框17", "007"}}, "编辑框18",
            "mods.botania.ManaInfusion.addInfusion(<o>,<i>,7);");
        // "-05" settles to -5 when the focus leaves the box, so a negative amount still passes.
        row("mana add, negative", "按钮7",
            {{"编辑框15", "<o>"}, {"编辑框16", "<i>"}, {"编辑框17", "-05"}}, "编辑框18",
            "mods.botania.ManaInfusion.addInfusion(<o>,<i>,-5);");
        // However many boxes are empty, the first failure ends the click.
        row("mana add, all empty", "按钮7", {}, "编辑框18");
        row("mana add, output empty", "按钮7", {{"编辑框16", "<i>"}, {"编辑框17", "5"}}, "编辑框18");
        row("mana add, input empty", "按钮7", {{"编辑框15", "<o>"}, {"编辑框17", "5"}}, "编辑框18");
        row("mana add, mana empty", "按钮7", {{"编辑框15", "<o>"}, {"编辑框16", "<i>"}}, "编辑框18");
        // "0" and "000" both settle to an empty box, so the mana check fails as if nothing had
        // been typed.
        row("mana add, mana 0", "按钮7",
            {{"编辑框15", "<o>"}, {"编辑框16", "<i>"}, {"编辑框17", "0"}}, "编辑框18");
        row("mana add, mana 000", "按钮7",
            {{"编辑框15", "<o>"}, {"编辑框16", "<i>"}, {"编辑框17", "000"}}, "编辑框18");
        row("brewing remove", "按钮9", {{"编辑框21", "BREW_A"}}, "编辑框22",
            "mods.botania.Brew.removeRecipe(\"BREW_A\");");
        row("brewing remove, empty", "按钮9", {}, "编辑框22");
        row("elven trade remove", "按钮5", {{"编辑框13", "<mod:wood_b>"}}, "编辑框14",
            "mods.botania.ElvenTrade.removeRecipe(<mod:wood_b>);");
        // A space alone passes the check and is written between the parentheses.
        row("elven trade remove, a space", "按钮5", {{"编辑框13", " "}}, "编辑框14",
            "mods.botania.ElvenTrade.removeRecipe( );");
        row("elven trade remove, empty", "按钮5", {}, "编辑框14");
        row("mana remove", "按钮8", {{"编辑框19", "<mod:ingot_b>"}}, "编辑框20",
            "mods.botania.ManaInfusion.removeRecipe(<mod:ingot_b>);");
        // 编辑框20 is writable; text typed into it by hand is replaced by the statement.
        row("mana remove over typed text", "按钮8",
            {{"编辑框20", "typed by hand"}, {"编辑框19", "<o>"}}, "编辑框20",
            "mods.botania.ManaInfusion.removeRecipe(<o>);");
        row("mana remove, empty", "按钮8", {}, "编辑框20");
    }
    void clipboardRows()
    {
        QFETCH(QString, button);
        QFETCH(Entries, entries);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        MessageRecorder boxes;
        auto w = openPage(botaniaPage());
        // "old" is written only into the row's own output box; the loop below expects every other
        // output box to be empty.
        writeText(*w, outputBox, "old");
        fill(*w, entries);
        click(*w, button);
        // A failed check shows the missing-value message, and both the output box and the
        // clipboard stay as they were.
        if (statement.isEmpty()) {
            QCOMPARE(boxes.shown(), QList<ShownMessage>{kMissing});
            QCOMPARE(readText(*w, outputBox), QString("old"));
            QCOMPARE(clipboard(), kBefore);
        } else {
            // A success shows the copied notice, writes the statement into the output box and
            // copies it to the clipboard.
            QCOMPARE(boxes.shown(), QList<ShownMessage>{kCopied});
            QCOMPARE(readText(*w, outputBox), statement);
            QCOMPARE(clipboard(), statement);
        }
        // No other output box is touched.
        for (const QString other : {"编辑框8", "编辑框12", "编辑框18", "编辑框22", "编辑框14", "编辑框20"}) {
            // The row's own output box was checked above.
            if (other != outputBox)
                QCOMPARE(readText(*w, other), QString());
        }
    }

    void typingIntoTheManaRemovalOutput()
    {
        auto w = openPage(botaniaPage());
        // The writable mana removal output takes typed text.
        type(*w, "编辑框20", "mine");
        QCOMPARE(readText(*w, "编辑框20"), QString("mine"));
        // The read-only mana output ignores typing.
        type(*w, "编辑框18", "mine");
        QCOMPARE(readText(*w, "编辑框18"), QString());
    }

    void manaZeroIsEmptyOnceTheFocusLeaves()
    {
        auto w = openPage(botaniaPage());
        type(*w, "编辑框17", "0");
        // While the focus stays in the box, "0" is kept as it was typed.
        QCOMPARE(readText(*w, "编辑框17"), QString("0"));
        focusThrough(*w, "编辑框17");
        QCOMPARE(readText(*w, "编辑框17"), QString());
    }

    // The mana box settles as the click takes the focus from it: the click
    // sees the settled text, not what was typed.
    void manaSettlesWhenTheButtonTakesTheFocus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("statement"); // empty: the mana check fails
        QTest::newRow("leading zeros") << "007" << "mods.botania.ManaInfusion.addInfusion(<o>,<i>,7);";
        QTest::newRow("zero") << "0" << QString();
        // 99999999999 settles to 2147483647, the largest signed 32-bit integer.
        QTest::newRow("beyond 32 bits") << "99999999999"
                                        << "mods.botania.ManaInfusion.addInfusion(<o>,<i>,2147483647);";
    }
    void manaSettlesWhenTheButtonTakesTheFocus()
    {
        QFETCH(QString, typed);
        QFETCH(QString, statement);
        MessageRecorder boxes;
        auto w = openPage(botaniaPage());
        fill(*w, {{"编辑框15", "<o>"}, {"编辑框16", "<i>"}});
        type(*w, "编辑框17", typed); // the focus stays in the box
        QCOMPARE(readText(*w, "编辑框17"), typed);
        // The click takes the focus from the box, so the box settles first and the check sees the
        // settled text.
        click(*w, "按钮7");
        QCOMPARE(readText(*w, "编辑框18"), statement);
        if (statement.isEmpty()) {
            QCOMPARE(boxes.shown(), QList<ShownMessage>{kMissing});
            QCOMPARE(clipboard(), kBefore);
        } else {
            QCOMPARE(boxes.shown(), QList<ShownMessage>{kCopied});
            QCOMPARE(clipboard(), statement);
        }
    }

    void clearButtons_data()
    {
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("output");
        QTest::addColumn<Entries>("row"); // every input box of the row
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<Answer>("answer");
        const Entries brewing = brewEntries({"<a>", "<b>", "<c>", "<d>", "<e>", "<f>", "<g>", "B"});
        const Entries elven{{"编辑框11", "<o>"}, {"编辑框10", "<i>"}};
        const Entries mana{{"编辑框15", "<o>"}, {"编辑框16", "<i>"}, {"编辑框17", "50"}};
        // Each of the three clearable rows is run twice, once answered OK and once Cancel, which
        // makes six rows.
        for (const auto& [answer, name] : {std::pair{Answer::Ok, "OK"}, {Answer::Cancel, "Cancel"}}) {
            QTest::addRow("brewing, %s", name) << "按钮3" << "按钮2" << brewing << "编辑框8" << answer;
            QTest::addRow("elven trade, %s", name) << "按钮1" << "按钮4" << elven << "编辑框12" << answer;
            QTest::addRow("mana, %s", name) << "按钮6" << "按钮7" << mana << "编辑框18" << answer;
        }
    }
    void clearButtons()
    {
        QFETCH(QString, clear);
        QFETCH(QString, output);
        QFETCH(Entries, row);
        QFETCH(QString, outputBox);
        QFETCH(Answer, answer);
        MessageRecorder boxes;
        auto w = openPage(botaniaPage());
        fill(*w, row);
        // 编辑框21 belongs to the brewing removal row; it must survive a clear in any other row.
        fill(*w, {{"编辑框21", "<keep>"}});
        // Producing a statement first shows whether the clear leaves the output box alone.
        click(*w, output);
        const QString statement = readText(*w, outputBox);
        QVERIFY(!statement.isEmpty());
        // Taken after the output click: the brewing row leaves kBefore in place, while the other
        // two rows have just copied their statement.
        const QString clipboardBefore = clipboard();
        // Drops the messages from the output click, so that only the confirmation is compared
        // below.
        boxes.clear();
        // Sets the reply given to the next message box, which here is the clear confirmation.
        boxes.answerNext(answer);
        click(*w, clear);
        QCOMPARE(boxes.shown(), QList<ShownMessage>{kClearAsked});
        for (const auto& [box, text] : row)
            QCOMPARE(readText(*w, box), answer == Answer::Ok ? QString() : text);
        // The output box keeps its statement under either answer.
        QCOMPARE(readText(*w, outputBox), statement);
        QCOMPARE(readText(*w, "编辑框21"), QString("<keep>"));
        QCOMPARE(clipboard(), clipboardBefore);
        // The separators stay as the last statement click left them.
        QCOMPARE(shownSeparators(*w), kSeparators);
    }
};

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(BotaniaTest)
#include "test_botania.moc"
