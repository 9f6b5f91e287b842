// A seeded random walk over every window: typing and pasting awkward text,
// clicking every button, filling a row with well-formed values, answering
// boxes either way, switching pages and closing the splash early. After every
// step it checks what must always hold (among it: well-formed values give a
// statement the game loads, and an output box is marked exactly when its
// statement would not load). ORVANDEL_WALK_SEED and ORVANDEL_WALK_STEPS make
// a longer or another run; a failure names the seed and the step.

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "compose/compose.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"
#include "toolkit/statement_mark.h"
#include "zenscript/checker.h"
#include "zenscript/kind_check.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// What each statement row promises, whatever was typed.
struct RowPromise {
    // Matches windowName: the last part of a page's menu path, or the main window's own name;
    // button and output are object names in that window.
    const char* window;
    const char* button;
    const char* output;
    // When true, a published statement must also be on the clipboard; when false the clipboard
    // must stay as it was.
    bool clipboard; // the clipboard variant
    // Every published statement of the row must start with this text and end with kTail.
    const char* head;
};

// Each row the walk may fill and click; a button not listed here counts as making no statement, so
// its click must leave the clipboard alone.
const RowPromise kRows[] = {
    {"主窗口", "按钮1", "编辑框2", true, "recipes.remove("},
    {"主窗口", "按钮2", "编辑框13", true, "recipes.addShape"},
    {"植物魔法", "按钮2", "编辑框8", false, "mods.botania.Brew.addRecipe(["},
    {"植物魔法", "按钮4", "编辑框12", true, "mods.botania.ElvenTrade.addRecipe("},
    {"植物魔法", "按钮7", "编辑框18", true, "mods.botania.ManaInfusion.addInfusion("},
    {"植物魔法", "按钮9", "编辑框22", true, "mods.botania.Brew.removeRecipe("},
    {"植物魔法", "按钮5", "编辑框14", true, "mods.botania.ElvenTrade.removeRecipe("},
    {"植物魔法", "按钮8", "编辑框20", true, "mods.botania.ManaInfusion.removeRecipe("},
    {"奥术工作台合成部分", "按钮1", "编辑框14", false, "mods.thaumcraft.Arcane.addShape"},
    {"奥术工作台合成部分", "按钮4", "编辑框16", false, "mods.thaumcraft.Arcane.removeRecipe("},
    {"要素部分", "按钮1", "编辑框3", false, "mods.thaumcraft.Aspects.add("},
    {"要素部分", "按钮2", "编辑框6", false, "mods.thaumcraft.Aspects.set("},
    {"要素部分", "按钮3", "编辑框7", false, "mods.thaumcraft.Aspects.remove("},
    {"要素部分", "按钮6", "编辑框16", false, "mods.thaumcraft.Aspects.addEntity("},
    {"要素部分", "按钮5", "编辑框13", false, "mods.thaumcraft.Aspects.setEntity("},
    {"要素部分", "按钮4", "编辑框12", false, "mods.thaumcraft.Aspects.removeEntity("},
    {"注魔部分", "按钮1", "编辑框23", false, "mods.thaumcraft.Infusion.addRecipe("},
    {"注魔部分", "按钮8", "编辑框25", false, "mods.thaumcraft.Infusion.removeRecipe("},
    {"注魔部分", "按钮4", "编辑框40", false, "mods.thaumcraft.Infusion.addEnchantment("},
    {"坩埚部分", "按钮4", "编辑框5", false, "mods.thaumcraft.Crucible.addRecipe("},
    {"坩埚部分", "按钮2", "编辑框7", false, "mods.thaumcraft.Crucible.removeRecipe("},
    {"藏宝袋部分", "按钮2", "编辑框3", false, "mods.thaumcraft.Loot.addCommonLoot("},
    {"藏宝袋部分", "按钮1", "编辑框4", false, "mods.thaumcraft.Loot.addUncommonLoot("},
    {"藏宝袋部分", "按钮3", "编辑框7", false, "mods.thaumcraft.Loot.addRareLoot("},
    {"藏宝袋部分", "按钮6", "编辑框16", false, "mods.thaumcraft.Loot.removeCommonLoot("},
    {"藏宝袋部分", "按钮5", "编辑框13", false, "mods.thaumcraft.Loot.removeUncommonLoot("},
    {"藏宝袋部分", "按钮4", "编辑框10", false, "mods.thaumcraft.Loot.removeRareLoot("},
    {"镭射器部分", "按钮1", "编辑框6", false, "mods.buildcraft.AssemblyTable.addRecipe("},
    {"镭射器部分", "按钮4", "编辑框7", false, "mods.buildcraft.AssemblyTable.removeRecipe("},
    {"引擎部分", "按钮2", "编辑框4", false, "mods.buildcraft.Fuels.addCombustionEngineFuel("},
    {"引擎部分", "按钮7", "编辑框9", false, "mods.buildcraft.Fuels.addCombustionEngineCoolant("},
    {"引擎部分", "按钮11", "编辑框14", false, "mods.buildcraft.Fuels.addCoolantItem("},
    {"引擎部分", "按钮4", "编辑框6", false, "mods.buildcraft.Fuels.removeCombustionEngineFuel("},
    {"引擎部分", "按钮5", "编辑框7", false, "mods.buildcraft.Fuels.removeCombustionEngineCoolant("},
    {"引擎部分", "按钮9", "编辑框11", false, "mods.buildcraft.Fuels.removeCoolantItem("},
    {"林业", "按钮1", "编辑框15", false, "mods.forestry.Carpenter.addRecipe("},
    {"林业", "按钮3", "编辑框17", false, "mods.forestry.Carpenter.removeRecipe("},
    {"林业", "按钮4", "编辑框21", false, "mods.forestry.Centrifuge.addRecipe("},
    {"林业", "按钮5", "编辑框23", false, "mods.forestry.Centrifuge.removeRecipe("},
    {"热力膨胀", "按钮4", "编辑框8", true, "mods.thermalexpansion.Crucible.addRecipe("},
    {"热力膨胀", "按钮2", "编辑框3", true, "mods.thermalexpansion.Crucible.removeRecipe("},
    {"热力膨胀", "按钮3", "编辑框10", true, "mods.thermalexpansion.Furnace.addRecipe("},
    {"热力膨胀", "按钮6", "编辑框13", true, "mods.thermalexpansion.Furnace.removeRecipe("},
    {"热力膨胀", "按钮8", "编辑框19", true, "mods.thermalexpansion.Pulverizer.addRecipe("},
    {"热力膨胀", "按钮9", "编辑框21", true, "mods.thermalexpansion.Pulverizer.removeRecipe("},
    {"热力膨胀", "按钮11", "编辑框27", true, "mods.thermalexpansion.Smelter.addRecipe("},
    {"热力膨胀", "按钮12", "编辑框30", true, "mods.thermalexpansion.Smelter.removeRecipe("},
    {"应用能源2", "按钮4", "编辑框18", true, "mods.appeng.Inscriber.addRecipe(["},
    {"应用能源2", "按钮2", "编辑框8", true, "mods.appeng.Inscriber.removeRecipe("},
};
// Every published statement must end with this text.
const QString kTail = QStringLiteral(");");

// Linear lookup by window and button name; nullptr when the pair is not a statement row, and the
// step then checks only that the clipboard is untouched.
const RowPromise* promiseFor(const QString& window, const QString& button)
{
    for (const RowPromise& row : kRows) {
        if (window == QString::fromUtf8(row.window) && button == QString::fromUtf8(row.button))
            return &row;
    }
    return nullptr;
}

// True for any character that pastedAsOneLine treats as a separator; after every step no edit box
// may hold one.
bool holdsLineBreak(const QString& text)
{
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// Inputs chosen to stress the boxes: scripts in either direction, astral characters, control
// characters, line and paragraph separators, fullwidth and Arabic-Indic digits, overflowing
// numbers and statement punctuation. Text with a newline or carriage return also produces a typed
// Return.
QStringList awkwardTexts()
{
    return {
        "<mod:item_a>", "物品", "😀🧪", "שלום עולם", "مرحبا", QString("\x01\x07\x1b"),
        "a\nb", "line\r\nbreak", QString("x") + QChar(0x2028) + "y", "\n", "   ", "\t", "\"quoted\"",
        "-12", "0007", "99999999999", "null", "[", "]", ",", ");", "&amp;<b>", "",
        "\v<a>,\f<b>" + QString(QChar(0x85)) + QChar(0x2029), QString("a") + QChar(0) + "b\x7f",
        "１２３", "－٣٤", "<a>,\n<b>,\n<c>\n",
    };
}

// What a paste must leave of a text, worked out independently of the box:
// every character but the control ones (the tab stays), each run of line
// and paragraph separators one space, none at the ends; a digits-only or
// integer box holds its digits as 0-9.
QString pastedAsOneLine(const QString& text, bool numeric)
{
    // The same set as holdsLineBreak; these become spaces rather than being removed, so the
    // control-character removal below spares them.
    const QString separators = QString("\n\r\v\f") + QChar(0x85) + QChar(0x2028) + QChar(0x2029);
    QString kept = text;
    // Drops C0 controls and DEL but keeps the tab, so a, NUL, b, DEL becomes ab.
    kept.removeIf([&](QChar c) {
        return (c.unicode() < 0x20 || c.unicode() == 0x7f) && c != u'\t' && !separators.contains(c);
    });
    static const QRegularExpression runs("[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]+");
    // Splitting on runs and dropping empty parts turns each run into one space and removes runs at
    // either end, so line\r\nbreak becomes line break and a lone newline becomes empty.
    kept = kept.split(runs, Qt::SkipEmptyParts).join(u' ');
    // digitValue covers any Unicode decimal digit, so fullwidth １２３ becomes 123, and －٣٤ becomes
    // -34 once the fullwidth minus is turned into '-'.
    if (numeric) {
        for (QChar& c : kept) {
            if (c.isDigit())
                c = QChar(u'0' + c.digitValue());
            else if (c == QChar(0xff0d))
                c = u'-';
        }
    }
    return kept;
}

// Types text key by key, as a keyboard or input method would send it,
// control characters included.
void typeKeys(QWidget* box, const QString& text)
{
    // toUcs4 yields one code point per character, so a surrogate pair such as an emoji is sent as
    // one key event, not as two halves.
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        // Return and Tab get their own keys; a printable ASCII character uses its uppercase code,
        // which is the Qt key code for letters; anything else goes as Key_unknown carrying only
        // its text.
        int key = Qt::Key_unknown;
        if (codePoint == '\n' || codePoint == '\r')
            key = Qt::Key_Return;
        else if (codePoint == '\t')
            key = Qt::Key_Tab;
        else if (codePoint < 0x80 && QChar(codePoint).isPrint())
            key = QChar(codePoint).toUpper().unicode();
        // Press and release are sent straight to the box, so neither a focus change nor the event
        // loop is needed for it to see them.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// A value a user would type in this box, for its place in the statement.
QString wellFormedValue(const Window& window, const EditBox* box, QRandomGenerator& random)
{
    static const QStringList numbers{"12", "1000", "0"};
    static const QStringList texts{"ignis 4", "RESEARCH_A", "物品 a"};
    static const QStringList items{"<minecraft:stone>", "<ore:ingotIron>", "<minecraft:wool:3>",
                                   "<liquid:water>", "<BuildCraft|Transport:pipePlug>"};
    // bounded(n) returns 0 to n-1, so every entry of a list can be picked.
    const auto from = [&](const QStringList& list) { return list.at(random.bounded(int(list.size()))); };
    // The choice depends only on the role roleInStatement gives the box; any role other than
    // Number or Text reaches the items list through the break.
    switch (roleInStatement(window, box->objectName())) {
    case BoxRole::Number: return from(numbers);
    case BoxRole::Text: return from(texts);
    case BoxRole::Item: break;
    }
    return from(items);
}

// Any value that parses as an integer is used, 0 included; an unset or unparsable variable gives
// the fallback.
int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// One slot runs the whole walk; its state lives in locals captured by the lambdas, and the message
// responder is cleared at the end.
class RobustnessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }

    void randomWalkOverEveryWindow()
    {
        // Without the variables every run is the same walk: this fixed seed and 3000 steps.
        const quint32 seed = quint32(envNumber("ORVANDEL_WALK_SEED", 20261211));
        const int steps = envNumber("ORVANDEL_WALK_STEPS", 3000);
        QRandomGenerator random(seed);
        const QStringList texts = awkwardTexts();
        // A 1 048 576 character text, pasted in place of a normal one about once in 200 pastes.
        const QString huge(1 << 20, QChar(u'字'));

        // The main window has no page factory, so open builds it with buildMainWindow; menu
        // entries without a page are left out.
        QList<QPair<QString, PageFactory>> windows{{"主窗口", nullptr}};
        for (const MenuEntry& entry : pageMenu()) {
            if (entry.page)
                windows.append({entry.path.last(), entry.page});
        }
        QString windowName;
        std::unique_ptr<Window> window;
        const auto open = [&](int index) {
            // The old window is destroyed before the next is built, so its boxes can no longer be
            // found or receive events.
            window.reset();
            windowName = windows.at(index).first;
            window = windows.at(index).second ? openPage(windows.at(index).second())
                                              : buildMainWindow();
            showCentred(window.get());
        };
        open(0);

        QList<ShownMessage> shown;
        // Every box the code shows is recorded for the step and answered Ok or Cancel at random,
        // so both branches after a question get walked.
        setMessageResponder([&](const ShownMessage& message) {
            shown.append(message);
            return random.bounded(2) ? Answer::Ok : Answer::Cancel;
        });
        // Takes the list by value and returns nullptr when it is empty, which each branch then
        // treats as an action that cannot be taken.
        const auto pick = [&](auto list) {
            return list.isEmpty() ? nullptr : list.at(random.bounded(int(list.size())));
        };
        const auto editable = [&] {
            QList<EditBox*> boxes;
            for (EditBox* box : window->findChildren<EditBox*>()) {
                // Read-only boxes are left out, except the one named 编辑框20, which is taken
                // whatever its mode.
                if (box->mode() != InputMode::ReadOnly || box->objectName() == "编辑框20")
                    boxes << box;
            }
            return boxes;
        };

        for (int step = 0; step < steps; ++step) {
            // Saved before acting, so each check after the step compares the clipboard with what
            // it held before this step.
            const QString clipboardBefore = QGuiApplication::clipboard()->text();
            shown.clear();
            QString action;
            const RowPromise* promise = nullptr;
            bool wellFormed = false;
            // Below 25 types, below 45 pastes, below 60 fills a row, below 80 clicks, below 85
            // picks in a list, below 92 focuses through, below 98 opens a window, otherwise closes
            // a splash. Without an editable box a low roll falls through to the next branch whose
            // test passes.
            const int roll = random.bounded(100);
            EditBox* box = pick(editable());
            if (roll < 25 && box) {
                const QString text = texts.at(random.bounded(int(texts.size())));
                action = "type into " + box->objectName();
                box->setFocus();
                // Enter in a box does what its row's "输出语句" button does.
                if (text.contains(u'\n') || text.contains(u'\r'))
                    promise = promiseFor(windowName, window->rowButton(box));
                typeKeys(box, text);
            } else if (roll < 45 && box) {
                // About one paste in 200 uses the huge text instead of an awkward one.
                const QString text = random.bounded(200) == 0 ? huge : texts.at(random.bounded(int(texts.size())));
                action = "paste into " + box->objectName();
                QGuiApplication::clipboard()->setText(text);
                const QString before = box->text();
                // The cursor goes anywhere from before the first character to after the last.
                const int cursor = random.bounded(int(before.size()) + 1);
                box->setCursorPosition(cursor);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                // Restored at once, so the clipboard checks later in the step see only what the
                // app itself did.
                QGuiApplication::clipboard()->setText(clipboardBefore);
                const bool numeric = box->mode() == InputMode::DigitsOnly || box->mode() == InputMode::Integer;
                // A read-only box must keep its text; an editable one must hold the cleaned paste
                // inserted at the cursor, so ab with the cursor at 1 and a\nb pasted gives aa bb.
                const QString expected = box->isReadOnly()
                    ? before
                    : before.left(cursor) + pastedAsOneLine(text, numeric) + before.mid(cursor);
                QVERIFY2(box->text() == expected,
                         qPrintable(QString("seed %1 step %2 (%3, %4): the box holds %5")
                                        .arg(seed).arg(step).arg(windowName, action, box->text().left(200))));

            } else if (roll < 60) {
                const RowPromise& row = kRows[random.bounded(int(std::size(kRows)))];
                // A row of another window is skipped with continue, so this step makes no checks
                // at all.
                if (windowName != QString::fromUtf8(row.window))
                    continue;
                action = QString("fill %1 well-formed and click").arg(row.button);
                // Every box belonging to this row gets a value suited to its role, so the
                // statement must load, which wellFormed checks below.
                for (EditBox* box : window->findChildren<EditBox*>()) {
                    if (window->rowButton(box) == QString::fromUtf8(row.button))
                        box->setText(wellFormedValue(*window, box, random));
                }
                promise = &row;
                wellFormed = true;
                window->controlAs<QAbstractButton>(row.button)->click();
            } else if (roll < 80 && pick(window->findChildren<QAbstractButton*>())) {
                QAbstractButton* button = pick(window->findChildren<QAbstractButton*>());
                action = "click " + button->objectName() + " " + button->text();
                // Any button may be clicked; only those listed in kRows lead to the statement
                // checks.
                promise = promiseFor(windowName, button->objectName());
                button->click();
            } else if (roll < 85) {
                const auto lists = window->findChildren<QComboBox*>();
                if (!lists.isEmpty()) {
                    QComboBox* list = pick(lists);
                    action = "pick in " + list->objectName();
                    list->setCurrentIndex(random.bounded(list->count()));
                }
            } else if (roll < 92 && box) {
                action = "focus through " + box->objectName();
                focusThrough(*window, box->objectName());
            } else if (roll < 98) {
                const int index = random.bounded(int(windows.size()));
                action = "open " + windows.at(index).first;
                open(index);
            } else {
                action = "splash closed early";
                const WindowDesign design = splashWindow();
                // The window owns itself through WA_DeleteOnClose; the QPointer becomes null once
                // it is deleted, which QTRY_VERIFY waits for.
                QPointer<Window> splash = buildWindow(design).release();
                splash->setAttribute(Qt::WA_DeleteOnClose);
                // Fires the event of the design's last control on the splash zero to three times
                // before it is closed.
                for (int tick = random.bounded(4); tick > 0; --tick)
                    design.controls.back().event(*splash);
                closeWindow(*splash);
                QTRY_VERIFY(splash.isNull());
            }
            const QString where = QString("seed %1 step %2 (%3, %4)").arg(seed).arg(step)
                                      .arg(windowName, action);

            // Whatever the action, no edit box of the current window may hold a line break
            // afterwards.
            for (EditBox* box : window->findChildren<EditBox*>())
                QVERIFY2(!holdsLineBreak(box->text()), qPrintable(where + ": line break in " + box->objectName()));

            const QString clipboardAfter = QGuiApplication::clipboard()->text();
            if (!promise) {
                QVERIFY2(clipboardAfter == clipboardBefore, qPrintable(where + ": clipboard touched"));
                continue;
            }
            const QString statement = readText(*window, promise->output);
            // Published holds when every message shown this step has exactly this text, which is
            // also true when none was shown.
            const bool published = std::none_of(shown.begin(), shown.end(), [](const ShownMessage& m) {
                return m.text != "已粘贴文本！";
            });
            // Rows of the clipboard variant must copy a published statement; in every other case,
            // a failed publish included, the clipboard stays as it was.
            if (promise->clipboard && published) {
                QVERIFY2(clipboardAfter == statement, qPrintable(where + ": clipboard is not the statement"));
            } else {
                QVERIFY2(clipboardAfter == clipboardBefore, qPrintable(where + ": clipboard touched"));
            }
            // The output is examined only when the click published; with any other message the
            // statement is not checked.
            if (published) {
                QVERIFY2(statement.startsWith(QString::fromUtf8(promise->head)) && statement.endsWith(kTail),
                         qPrintable(where + ": statement " + statement.left(200)));
                const zenscript::CheckResult check = zenscript::checkLine(statement);
                const auto* output = window->controlAs<QLineEdit>(promise->output);
                // A line that does not load says so; one that loads is marked
                // exactly when the kind check finds the game would skip it.
                const QString mark = statementMarkMessage(*output);
                const bool marked = check.loads ? !zenscript::checkStatementKinds(statement).isEmpty() : true;
                // The mark is empty exactly when no mark is expected, and it begins with the
                // load-failure wording exactly when checkLine reports that the line does not load.
                QVERIFY2(mark.isEmpty() != marked && mark.startsWith("游戏无法加载这条语句。") == !check.loads,
                         qPrintable(where + ": the mark does not match the checks of " + statement.left(200)));
                // Values from wellFormedValue must always give a line the game loads; describe
                // explains the check in the failure message.
                QVERIFY2(!wellFormed || check.loads,
                         qPrintable(where + ": well-formed values, yet the game would not load "
                                    + statement + " (" + zenscript::describe(check) + ")"));
            }
        }
        // Clears the responder, whose lambda captures locals of this slot that end when it
        // returns.
        setMessageResponder({});
    }
};

QTEST_MAIN(RobustnessTest)
#include "test_robustness.moc"
