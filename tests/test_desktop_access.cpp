// What a desktop user expects of every window beyond its statements: hints on
// every input box, Tab in reading order row by row, Enter doing what the
// row's output button does, Escape closing a page, and a screen reader told
// what the screen shows, through QAccessible (the tree AT-SPI reads).

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "support/harness.h"
#include "toolkit/edit_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Every window of the program: the main window, the splash and each page of
// the menu, by its menu path.
WindowDesign designNamed(const QString& name)
{
    if (name == "main window")
        return mainWindowDesign();
    if (name == "splash")
        return splashWindow();
    for (const MenuEntry& entry : pageMenu()) {
        if (entry.path.join(" → ") == name)
            return entry.page();
    }
    qFatal("no window named %s", qPrintable(name));
}

std::unique_ptr<Window> buildNamed(const QString& name)
{
    return buildWindow(designNamed(name));
}

void addEveryWindow(bool withSplash)
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QString("main window");
    if (withSplash)
        QTest::newRow("splash") << QString("splash");
    for (const MenuEntry& entry : pageMenu()) {
        const QString name = entry.path.join(" → ");
        QTest::newRow(qPrintable(name)) << name;
    }
}

bool isOutputBox(const EditBox* box)
{
    const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget());
    return group && group->title() == "语句输出";
}

// The boxes the user types a statement's values into.
QList<EditBox*> inputBoxes(const Window& window)
{
    QList<EditBox*> boxes;
    for (const QString& name : window.controlNames()) {
        auto* box = window.controlAs<EditBox>(name);
        if (box && !isOutputBox(box))
            boxes << box;
    }
    return boxes;
}

// The statement row a control belongs to (rows may share a title).
int rowOf(const QWidget* widget)
{
    return static_cast<const Window*>(widget->window())->statementRow(widget);
}

QAccessibleInterface* readerView(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QString spokenName(QObject* control)
{
    return readerView(control)->text(QAccessible::Name);
}

QString spokenDescription(QObject* control)
{
    return readerView(control)->text(QAccessible::Description);
}

bool exposedAsShowing(QObject* control)
{
    return !readerView(control)->state().invisible;
}

// The caption a control shows, for the kinds that show one.
std::optional<QString> captionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() ? std::optional(label->text()) : std::nullopt;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return std::nullopt;
}

// What each row's title shows now: its first bold label; before the first
// title, the window's title.
QHash<int, QString> rowTitles(const Window& window)
{
    QHash<int, QString> titles{{0, window.windowTitle()}};
    for (const QString& name : window.controlNames()) {
        const auto* label = window.controlAs<QLabel>(name);
        if (label && label->font().bold() && !titles.contains(rowOf(label)))
            titles.insert(rowOf(label), label->text());
    }
    return titles;
}

// What a screen reader is told agrees with the screen: a control with a
// caption is named by exactly that caption, its row's current title and a
// role in its description; any other control is named by its row's current
// title and a role; a label that shows nothing is not exposed as showing.
void checkReaderSeesTheScreen(const Window& window, const QString& when)
{
    const QHash<int, QString> titles = rowTitles(window);
    for (const QString& name : window.controlNames()) {
        auto* widget = window.controlAs<QWidget>(name);
        if (!widget)
            continue; // a timer
        const QString where = when + ", " + name + ": ";
        const QString context = titles.value(rowOf(widget)) + ' ';
        const QString spoken = spokenName(widget);
        const QString described = spokenDescription(widget);
        QVERIFY2(!described.isEmpty(), qPrintable(where + "no description"));
        if (const std::optional<QString> caption = captionOf(widget)) {
            QVERIFY2(spoken == *caption, qPrintable(where + "named \"" + spoken + "\", shows \"" + *caption + '"'));
            QVERIFY2(described.startsWith(context) && described.size() > context.size(),
                     qPrintable(where + "described \"" + described + "\" in row " + context));
        } else if (auto* box = qobject_cast<EditBox*>(widget)) {
            // Boxes show what the user typed: the row and role name them.
            QCOMPARE(spoken, context + (isOutputBox(box) ? "语句输出框" : "输入框"));
            if (!isOutputBox(box))
                QCOMPARE(described, box->toolTip());
        } else if (qobject_cast<QComboBox*>(widget)) {
            QCOMPARE(spoken, context + "下拉列表");
        } else {
            QVERIFY2(spoken.startsWith(context) && spoken.size() > context.size(),
                     qPrintable(where + "named \"" + spoken + "\" in row " + context));
        }
        if (qobject_cast<QLabel*>(widget) && captionOf(widget)) {
            const bool shows = widget->isVisibleTo(widget->window()) && !captionOf(widget)->isEmpty();
            QVERIFY2(exposedAsShowing(widget) == shows, qPrintable(where + "showing " + (shows ? "yes" : "no")));
        }
    }
}

// Puts a value in every input box and picks the first item of every list.
void fillEveryInput(Window& window)
{
    for (EditBox* box : inputBoxes(window))
        box->setText(box->mode() == InputMode::Normal ? "x" : "1");
    for (QComboBox* list : window.findChildren<QComboBox*>())
        list->setCurrentIndex(0);
}

// The output button of the row a control stands in.
QAbstractButton* outputButtonOf(const Window& window, const QWidget* control)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().trimmed() == "输出语句" && rowOf(button) == rowOf(control))
            return button;
    }
    return nullptr;
}

// A control named "<menu path>|<control name>", or by its name alone on the
// main window, with the freshly built window that holds it.
struct Located {
    std::unique_ptr<Window> window;
    QWidget* control = nullptr;
};

Located locate(const QString& where)
{
    const QStringList parts = where.split('|');
    Located at{buildNamed(parts.size() == 2 ? parts.first() : "main window")};
    at.control = at.window->controlAs<QWidget>(parts.last());
    return at;
}

// Reading order: lines from top to bottom (tops within half a box's height
// stand on one line), left to right within a line.
QList<QWidget*> inReadingOrder(QList<QWidget*> widgets, const QWidget* window)
{
    const auto topLeft = [window](const QWidget* w) { return w->mapTo(window, QPoint(0, 0)); };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return topLeft(a).y() < topLeft(b).y(); });
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        qsizetype end = start + 1;
        const int lineTop = topLeft(widgets[start]).y();
        while (end < widgets.size() && topLeft(widgets[end]).y() - lineTop < 12)
            ++end;
        QList<QWidget*> line = widgets.mid(start, end - start);
        std::stable_sort(line.begin(), line.end(),
                         [&](const QWidget* a, const QWidget* b) { return topLeft(a).x() < topLeft(b).x(); });
        ordered << line;
        start = end;
    }
    return ordered;
}

// The controls Tab visits, from the first one round to it again.
QList<QWidget*> tabChain(Window& window)
{
    QList<QWidget*> chain;
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* first = QApplication::focusWidget();
    for (QWidget* at = first; at && !chain.contains(at);) {
        chain << at;
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
    }
    // Start the round where the window's design starts.
    const QStringList names = window.controlNames();
    const auto designed = [&](const QWidget* w) { return names.indexOf(w->objectName()); };
    const auto start = std::min_element(chain.begin(), chain.end(),
                                        [&](QWidget* a, QWidget* b) { return designed(a) < designed(b); });
    std::rotate(chain.begin(), start, chain.end());
    return chain;
}

} // namespace

class DesktopAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyDefaultAppearance();
        // A screen reader listens, as AT-SPI would tell Qt on a desktop.
        QAccessible::setActive(true);
    }

    void everyInputBoxSaysWhatItHolds_data() { addEveryWindow(false); }
    void everyInputBoxSaysWhatItHolds()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = buildNamed(window);
        QVERIFY(page);
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        for (EditBox* box : inputBoxes(*page)) {
            QVERIFY2(box->toolTip().contains(chinese), qPrintable(box->objectName()));
            QCOMPARE(box->accessibleDescription(), box->toolTip());
            QVERIFY2(box->placeholderText().isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }
    }

    // Numbered hints follow the user's reading order, not the box names.
    void numberedHintsFollowReadingOrder_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("crafting slot 5") << "编辑框7" << "第5格物品（有序合成时留空则为 null）";
        QTest::newRow("arcane slot 5") << "切换 → 神秘时代4 → 奥术工作台合成部分|编辑框9" << "第5格物品（有序合成时留空则为 null）";
        QTest::newRow("carpenter slot 4") << "切换 → 林业|编辑框8" << "第4格物品（留空则为 null）";
        QTest::newRow("brewing ingredient 5") << "切换 → 植物魔法|编辑框6" << "第5种材料（至少填一种）";
        QTest::newRow("infusion component 5") << "切换 → 神秘时代4 → 注魔部分|编辑框10" << "第5个成分";
        QTest::newRow("enchantment component 1") << "切换 → 神秘时代4 → 注魔部分|编辑框39" << "第1个成分";
    }
    void numberedHintsFollowReadingOrder()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        const Located at = locate(control);
        QCOMPARE(at.control->toolTip(), hint);
    }

    // A hint that says "必填" belongs to exactly the boxes a check requires,
    // and one that says "留空则为 null" to boxes the click fills with null:
    // with every other box filled, leave one empty and click its row.
    void hintsTellTheTruth_data() { addEveryWindow(false); }
    void hintsTellTheTruth()
    {
        QFETCH(QString, window);
        QStringList names;
        const std::unique_ptr<Window> asDesigned = buildNamed(window);
        for (EditBox* box : inputBoxes(*asDesigned))
            names << box->objectName();
        for (const QString& name : names) {
            const std::unique_ptr<Window> page = openPage(designNamed(window));
            fillEveryInput(*page);
            auto* box = page->controlAs<EditBox>(name);
            box->clear();
            QAbstractButton* output = outputButtonOf(*page, box);
            QVERIFY2(output, qPrintable(name));
            MessageRecorder messages;
            output->click();
            const bool stopped = std::any_of(messages.shown().begin(), messages.shown().end(),
                                             [](const ShownMessage& m) { return m.text != "已粘贴文本！"; });
            const QString hint = box->toolTip();
            QVERIFY2(stopped == hint.contains("必填"), qPrintable(name + ": " + hint));
            if (hint.contains("留空则为 null"))
                QVERIFY2(box->text() == "null", qPrintable(name + ": " + hint));
        }
    }

    void readerSeesTheScreenAsItOpens_data() { addEveryWindow(true); }
    void readerSeesTheScreenAsItOpens()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        checkReaderSeesTheScreen(*page, "as opened");
    }

    // A screen reader that starts after a window opened, and after its
    // captions changed (a mode switch retitles its row), is told every name
    // and description the screen shows, and keeps up with the captions from
    // then on.
    void readerStartingLaterIsToldEverything_data() { addEveryWindow(true); }
    void readerStartingLaterIsToldEverything()
    {
        QFETCH(QString, window);
        QAccessible::setActive(false);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        MessageRecorder messages;
        const QList<QAbstractButton*> buttons = page->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons)
            button->click();
        QAccessible::setActive(true);
        checkReaderSeesTheScreen(*page, "once the reader started");
        for (QAbstractButton* button : buttons)
            button->click();
        checkReaderSeesTheScreen(*page, "after the buttons, pressed again");
    }

    // Every button of a page, pressed with every box empty and then with
    // every box filled, changes what the page shows (mode switches, slot
    // brackets, separators, clearing); what a screen reader is told keeps up.
    void readerKeepsUpWithEveryClick_data() { addEveryWindow(false); }
    void readerKeepsUpWithEveryClick()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        MessageRecorder messages;
        for (const bool filled : {false, true}) {
            // A click may mark boxes and a change of text unmark them: the
            // mark's icon inside a box comes and goes, and is no page button.
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
                if (!qobject_cast<QLineEdit*>(button->parent()))
                    buttons << button;
            }
            for (QAbstractButton* button : buttons) {
                if (filled)
                    fillEveryInput(*page);
                const QString caption = button->text();
                button->click();
                checkReaderSeesTheScreen(*page, (filled ? "filled, after " : "empty, after ") + caption);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The captions each kind of change leaves, named as shown.
    void namesFollowCaptionChanges_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps"); // "按钮4" clicks it; "编辑框9=x" fills the box
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("showing");
        const QString main = "main window";
        QTest::newRow("mode button, switched") << main << QStringList{"按钮4"} << "按钮4"
                                               << "切换有序合成" << "添加无序合成 按钮" << true;
        QTest::newRow("mode button, switched back") << main << QStringList{"按钮4", "按钮4"} << "按钮4"
                                                    << "切换无序合成" << "添加有序合成 按钮" << true;
        QTest::newRow("head piece, switched") << main << QStringList{"按钮4"} << "标签7"
                                              << "recipes.addShapeless(" << "添加无序合成 语句片段" << true;
        QTest::newRow("row title, switched") << main << QStringList{"按钮4"} << "标签6"
                                             << "添加无序合成" << "添加无序合成 标题" << true;
        QTest::newRow("slot bracket, switched") << main << QStringList{"按钮4"} << "标签11"
                                                << "" << "添加无序合成 语句片段" << false;
        QTest::newRow("slot bracket, switched back") << main << QStringList{"按钮4", "按钮4"} << "标签11"
                                                     << "[" << "添加有序合成 语句片段" << true;
        QTest::newRow("slot box, switched") << main << QStringList{"按钮4"} << "编辑框4"
                                            << "添加无序合成 输入框" << "第1格物品（有序合成时留空则为 null）" << true;
        QTest::newRow("output button, switched") << main << QStringList{"按钮4"} << "按钮2"
                                                 << "输出语句" << "添加无序合成 生成本行的语句" << true;
        QTest::newRow("output box, switched") << main << QStringList{"按钮4"} << "编辑框13"
                                              << "添加无序合成 语句输出框" << "输出的语句" << true;
        // Shaped, only the row brackets show; the ones inside a row are blank.
        QTest::newRow("bracket inside a row") << main << QStringList{"编辑框3=<a:b>", "编辑框5=<a:b>", "按钮2"}
                                              << "标签16" << "" << "添加有序合成 语句片段" << false;
        QTest::newRow("bracket closing a row") << main << QStringList{"编辑框3=<a:b>", "编辑框5=<a:b>", "按钮2"}
                                               << "标签18" << "]" << "添加有序合成 语句片段" << true;
        const QString botania = "切换 → 植物魔法";
        QTest::newRow("separator left out") << botania << QStringList{"编辑框9=x", "按钮2"} << "标签14"
                                            << "" << "酿造合成 语句片段" << false;
        QTest::newRow("separator put back") << botania << QStringList{"编辑框9=x", "按钮2", "编辑框1=y", "按钮2"}
                                            << "标签14" << "," << "酿造合成 语句片段" << true;
        // A caption padded with spaces is named as it is.
        QTest::newRow("padded button") << "切换 → 神秘时代4 → 注魔部分" << QStringList{} << "按钮3"
                                       << "  输出语句" << "移除注魔法附魔配方 生成本行的语句" << true;
        QTest::newRow("group box") << main << QStringList{} << "分组框1"
                                   << "语句输出" << "删除合成 分组框" << true;
        QTest::newRow("removal button") << main << QStringList{} << "按钮1"
                                        << "输出语句" << "删除合成 生成本行的语句" << true;
        QTest::newRow("removal output") << main << QStringList{} << "编辑框2"
                                        << "删除合成 语句输出框" << "输出的语句" << true;
        QTest::newRow("removal input") << main << QStringList{} << "编辑框1"
                                       << "删除合成 输入框" << "要删除其合成的物品，如 <minecraft:stone>（必填）" << true;
        // An output box that also takes typing is still an output box.
        QTest::newRow("typed-in output") << botania << QStringList{} << "编辑框20"
                                         << "魔力池(不带炼造催化/炼金催化)删除 语句输出框" << "输出的语句" << true;
        QTest::newRow("author's name") << "关于 → 作者" << QStringList{} << "标签4"
                                       << "墨白" << "Orvandel - 作者信息 文字" << true;
    }
    void namesFollowCaptionChanges()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, showing);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        MessageRecorder messages;
        for (const QString& step : std::as_const(steps)) {
            const qsizetype fill = step.indexOf('=');
            if (fill < 0)
                click(*page, step);
            else
                page->controlAs<QLineEdit>(step.left(fill))->setText(step.mid(fill + 1));
        }
        QObject* target = page->control(control);
        QCOMPARE(spokenName(target), name);
        QCOMPARE(spokenDescription(target), description);
        QCOMPARE(exposedAsShowing(target), showing);
    }

    // The countdown is named by the number it shows at every tick.
    void splashCountdownIsReadAsItCounts()
    {
        const std::unique_ptr<Window> splash = openPage(splashWindow());
        auto* clock = splash->controlAs<QTimer>("时钟1");
        QObject* countdown = splash->control("标签2");
        QStringList heard{spokenName(countdown)};
        connect(clock, &QTimer::timeout, splash.get(), [&] { // after the splash's own tick
            heard << spokenName(countdown);
            if (heard.size() == 4)
                clock->stop(); // before the tick that would close the splash
        });
        setTimerPeriod(*splash, "时钟1", 1);
        QTRY_COMPARE(heard.size(), 4);
        QCOMPARE(heard, (QStringList{"3", "2", "1", "0"}));
        // Screen readers present name changes of the focused control.
        QCOMPARE(QApplication::focusWidget(), countdown);
        QVERIFY(readerView(countdown)->state().focused);
        QCOMPARE(spokenDescription(countdown), "Orvandel 启动倒计时（秒）");
        QVERIFY(exposedAsShowing(countdown));
    }

    // A label is exposed as showing exactly when it shows something: a
    // caption, or a picture without one. Blanked but left visible (as the
    // empty-slot rule leaves slot brackets) it shows nothing.
    void aLabelShowsOnlyWhatItShows_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("showing");
        QTest::newRow("caption") << "[" << true << true;
        QTest::newRow("blank, visible") << "" << true << false;
        QTest::newRow("caption, hidden") << "[" << false << false;
        QTest::newRow("blank, hidden") << "" << false << false;
        QTest::newRow("a space") << " " << true << true;
    }
    void aLabelShowsOnlyWhatItShows()
    {
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(bool, showing);
        const WindowDesign design{"Orvandel - 标签", {200, 120},
                                  {fragment("标签1", "(", {8, 8, 40, 24}),
                                   picture("标签2", ":/orvandel/author.png", {8, 40, 40, 24})}};
        const std::unique_ptr<Window> page = openPage(design);
        writeText(*page, "标签1", caption);
        setVisible(*page, "标签1", visible);
        QObject* label = page->control("标签1");
        QCOMPARE(page->controlAs<QWidget>("标签1")->isVisible(), visible);
        QCOMPARE(exposedAsShowing(label), showing);
        QCOMPARE(spokenName(label), caption);
        // A picture shows without a caption.
        QVERIFY(exposedAsShowing(page->control("标签2")));
    }

    // A list is named by its row and role whatever is picked; the picked
    // item is its value, or "未选择" while none is picked.
    void listsKeepTheirNameAndShowThePickAsValue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        const QString inscriber = "切换 → 应用能源2";
        QTest::newRow("inscriber, nothing picked") << inscriber << -1 << "压印器添加 下拉列表" << "未选择";
        QTest::newRow("inscriber, Press") << inscriber << 1 << "压印器添加 下拉列表" << "Press";
        QTest::newRow("laser, as designed") << "切换 → BC管道 → 镭射器部分" << 0 << "删除镭射器合成 下拉列表" << "true";
        QTest::newRow("laser, false") << "切换 → BC管道 → 镭射器部分" << 1 << "删除镭射器合成 下拉列表" << "false";
    }
    void listsKeepTheirNameAndShowThePickAsValue()
    {
        QFETCH(QString, window);
        QFETCH(int, pick);
        QFETCH(QString, name);
        QFETCH(QString, value);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        auto* list = page->controlAs<QComboBox>("组合框1");
        list->setCurrentIndex(pick);
        QAccessibleInterface* reader = readerView(list);
        QCOMPARE(reader->role(), QAccessible::ComboBox);
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Value), value);
        QAccessibleTextInterface* shown = reader->textInterface(); // where readers look for the pick
        QVERIFY(shown);
        QCOMPARE(shown->text(0, shown->characterCount()), value);
        QVERIFY(!reader->editableTextInterface());
        QCOMPARE(reader->childCount(), 1); // the items, for a reader to walk
        QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    }

    // Output boxes can be read, selected and copied, never edited, also
    // through the accessibility interfaces; input boxes stay editable.
    void outputBoxesAreReadOnlyToAssistiveTechnology_data() { addEveryWindow(false); }
    void outputBoxesAreReadOnlyToAssistiveTechnology()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        for (EditBox* box : page->findChildren<EditBox*>()) {
            QAccessibleInterface* reader = readerView(box);
            const QString name = box->objectName();
            if (box->mode() != InputMode::ReadOnly) {
                QVERIFY2(reader->state().editable && !reader->state().readOnly, qPrintable(name));
                QVERIFY2(reader->editableTextInterface(), qPrintable(name));
                continue;
            }
            QVERIFY2(reader->state().readOnly && !reader->state().editable, qPrintable(name));
            QVERIFY2(!reader->editableTextInterface(), qPrintable(name));
            QVERIFY2(!reader->valueInterface(), qPrintable(name));
            box->setText("recipes.remove(<a:b>);");
            QAccessibleTextInterface* text = reader->textInterface();
            QVERIFY2(text, qPrintable(name));
            QCOMPARE(text->text(0, text->characterCount()), "recipes.remove(<a:b>);");
            QCOMPARE(reader->text(QAccessible::Value), "recipes.remove(<a:b>);");
            text->setSelection(0, 8, 14);
            QCOMPARE(box->selectedText(), "remove");
            QVERIFY2(text->characterRect(8).isValid(), qPrintable(name));
        }
    }

    void tabMovesRowByRowInReadingOrder_data() { addEveryWindow(false); }
    void tabMovesRowByRowInReadingOrder()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        const QList<QWidget*> chain = tabChain(*page);
        QList<int> rowsSeen;
        for (QWidget* widget : chain) {
            const int row = rowOf(widget);
            if (rowsSeen.isEmpty() || rowsSeen.last() != row) {
                QVERIFY2(!rowsSeen.contains(row), qPrintable("row visited twice: " + QString::number(row)));
                rowsSeen << row;
            }
        }
        for (const int row : std::as_const(rowsSeen)) {
            QList<QWidget*> boxes;
            for (QWidget* widget : chain) {
                auto* box = qobject_cast<EditBox*>(widget);
                if (box && !isOutputBox(box) && rowOf(box) == row)
                    boxes << box;
            }
            QCOMPARE(boxes, inReadingOrder(boxes, page.get()));
        }
        for (EditBox* box : inputBoxes(*page))
            QVERIFY2(chain.contains(box), qPrintable(box->objectName()));
    }

    // Enter in any input box clicks its row's output button once, after an
    // integer box has taken its normal form.
    void enterRunsTheRowsOutputButton_data() { addEveryWindow(false); }
    void enterRunsTheRowsOutputButton()
    {
        QFETCH(QString, window);
        const std::unique_ptr<Window> page = openPage(designNamed(window));
        MessageRecorder messages;
        for (EditBox* box : inputBoxes(*page)) {
            QAbstractButton* output = outputButtonOf(*page, box);
            QVERIFY2(output, qPrintable(box->objectName()));
            QStringList textsSeen;
            const auto seen = connect(output, &QAbstractButton::clicked, [&] { textsSeen << box->text(); });
            box->setFocus();
            box->setText("007");
            QTest::keyClick(box, Qt::Key_Return);
            disconnect(seen);
            const QString expected = box->mode() == InputMode::Integer ? "7" : "007";
            QVERIFY2(textsSeen == QStringList{expected}, qPrintable(box->objectName() + ": " + textsSeen.join("|")));
        }
    }

    // Escape closes any page opened from the menu, as its close button
    // would, and never the main window.
    void escapeClosesAPageNotTheMainWindow_data() { addEveryWindow(false); }
    void escapeClosesAPageNotTheMainWindow()
    {
        QFETCH(QString, window);
        if (window == "main window") {
            const std::unique_ptr<Window> main = openPage(designNamed(window));
            QTest::keyClick(main->controlAs<QWidget>("编辑框1"), Qt::Key_Escape);
            QTest::keyClick(main.get(), Qt::Key_Escape);
            QVERIFY(main->isVisible());
            return;
        }
        QPointer<QWidget> page;
        bool closedByEscape = false;
        QTimer::singleShot(0, [&] {
            page = QApplication::activeModalWidget();
            if (!page) { // fail, without leaving the page's loop waiting
                for (QWidget* top : QApplication::topLevelWidgets())
                    top->close();
                return;
            }
            const QList<EditBox*> boxes = page->findChildren<EditBox*>();
            QWidget* target = boxes.isEmpty() ? page.data() : boxes.first();
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            QTimer::singleShot(0, [&] {
                closedByEscape = page.isNull() || !page->isVisible();
                if (page)
                    page->close(); // so a failure cannot hang the run
            });
        });
        openPageModal(designNamed(window));
        QVERIFY(closedByEscape);
    }
};

QTEST_MAIN(DesktopAccessTest)
#include "test_desktop_access.moc"
