// The combustion engine page, clicked as a user would: six rows that never
// touch each other, the clipboard, or an output box not their own.

#include "pages/buildcraft/engine_page.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

using Typed = QMap<QString, QString>;

namespace {

// These are the six row-title labels; opensAsDesigned expects exactly these labels to be bold.
const QStringList kRowTitles{"标签1", "标签16", "标签22", "标签6", "标签11", "标签18"};

// This builds the expected error for an empty box, for example missing("Liquid") gives "Liquid is
// empty,please enter in!" with the text 请输入！ and kErrorBox. The comma is followed by no space,
// exactly as the page must show it.
ShownMessage missing(const QString& what)
{
    return {what + " is empty,please enter in!", "请输入！", kErrorBox};
}

// Every edit box of the page, input and output, holding its own name.
QList<QLineEdit*> fillEveryBox(Window& w)
{
    // Read-only output boxes are included, so after this every box on the page holds its own
    // object name, and a box that changes can be told from one that does not.
    const auto edits = w.findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits)
        writeText(w, edit->objectName(), edit->objectName());
    return edits;
}

// Every caption the page shows when it opens, in design order.
const Captions kCaptionsAtOpen{
    {"标签1", "添加液体燃料"}, {"标签2", "mods.buildcraft.Fuels.addCombustionEngineFuel("}, {"标签3", ","},
    {"标签4", ","}, {"标签5", ");"}, {"按钮2", "输出语句"}, {"按钮1", "清空内容"}, {"分组框1", "语句输出"},
    {"标签16", "添加冷却液液体"}, {"标签15", "mods.buildcraft.Fuels.addCombustionEngineCoolant("},
    {"标签14", ","}, {"标签12", ");"}, {"按钮7", "输出语句"}, {"按钮8", "清空内容"}, {"分组框4", "语句输出"},
    {"标签22", "添加固体融化液"}, {"标签21", "mods.buildcraft.Fuels.addCoolantItem("}, {"标签20", ","},
    {"标签23", "*"}, {"标签19", ");"}, {"按钮11", "输出语句"}, {"按钮12", "清空内容"}, {"分组框6", "语句输出"},
    {"标签6", "删除液体燃料"}, {"标签7", "mods.buildcraft.Fuels.removeCombustionEngineFuel("},
    {"标签8", ");"}, {"按钮3", "清空内容"}, {"按钮4", "输出语句"}, {"分组框2", "语句输出"},
    {"标签11", "删除冷却液液体"}, {"标签10", "mods.buildcraft.Fuels.removeCombustionEngineCoolant("},
    {"标签9", ");"}, {"按钮6", "清空内容"}, {"按钮5", "输出语句"}, {"分组框3", "语句输出"},
    {"标签18", "删除固体融化液"}, {"标签17", "mods.buildcraft.Fuels.removeCoolantItem("}, {"标签13", ");"},
    {"按钮10", "清空内容"}, {"按钮9", "输出语句"}, {"分组框5", "语句输出"},
};

} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyDefaultAppearance(); }
    void init() { QGuiApplication::clipboard()->setText("before"); }

    // Liquids are written <liquid:名称>; the amount has a box of its own.
    void liquidHints()
    {
        // The tooltips are compared in this order; 编辑框17 is the amount box in mB, not a liquid
        // box.
        auto w = openPage(enginePage());
        QStringList hints;
        for (const char* box : {"编辑框1", "编辑框15", "编辑框17", "编辑框8"})
            hints << w->controlAs<QWidget>(box)->toolTip();
        QCOMPARE(hints, (QStringList{"燃料液体，写作 <liquid:名称>（必填）",
                                     "融化成的液体，写作 <liquid:名称>（必填）",
                                     "液体量，单位 mB（必填）",
                                     "要删除的冷却液液体，写作 <liquid:名称>"}));
    }

    void captionsAtOpen()
    {
        auto w = openPage(enginePage());
        compareCaptions(*w, kCaptionsAtOpen);
    }

    void opensAsDesigned()
    {
        const WindowDesign design = enginePage();
        QCOMPARE(design.outerSize, QSize(1364, 423));
        auto w = openPage(design);
        QCOMPARE(w->windowTitle(), QString("Orvandel - BC管道引擎部分"));
        // Controls that are not labels are skipped. Each label must be bold exactly when it is a
        // row title, and each title must also be 12 pixels.
        for (const QString& name : w->controlNames()) {
            auto* label = w->controlAs<QLabel>(name);
            if (!label)
                continue;
            QCOMPARE(label->font().bold(), kRowTitles.contains(name));
            if (kRowTitles.contains(name))
                QCOMPARE(label->font().pixelSize(), 12);
        }
    }

    // An add row has its output button above its clear button; a removal
    // row has its clear button to the left. Tab goes the way they stand.
    void tabFollowsTheScreen_data()
    {
        // from is the last input box of a row, and reached lists the controls that Tab then
        // arrives at in order. For example, add fuel goes 编辑框3 → 按钮2 (output) → 按钮1 (clear) →
        // 编辑框4, which is the next row's output box.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("reached");
        QTest::newRow("add fuel") << "编辑框3" << QStringList{"按钮2", "按钮1", "编辑框4"};
        QTest::newRow("add coolant item") << "编辑框17" << QStringList{"按钮11", "按钮12", "编辑框14"};
        QTest::newRow("remove fuel") << "编辑框5" << QStringList{"按钮3", "按钮4", "编辑框6"};
        QTest::newRow("remove coolant") << "编辑框8" << QStringList{"按钮6", "按钮5", "编辑框7"};
        QTest::newRow("remove coolant item") << "编辑框13" << QStringList{"按钮10", "按钮9", "编辑框11"};
    }
    void tabFollowsTheScreen()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, reached);
        auto w = openPage(enginePage());
        checkTabReaches(*w, from, reached);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("outputBox");
        QTest::addColumn<QString>("statement"); // empty: the output box was blanked
        QTest::addColumn<QList<ShownMessage>>("messages");
        using Messages = QList<ShownMessage>;

        QTest::newRow("fuel: worked example")
            << "按钮2" << Typed{{"编辑框1", "<mod:fluid_a>"}, {"编辑框2", "30"}, {"编辑框3", "900"}}
            << "编辑框4" << "mods.buildcraft.Fuels.addCombustionEngineFuel(<mod:fluid_a>,30,900);"
            << Messages{};
        // Fuel boxes are checked in the order liquid, RF value, time, and only the first empty one
        // is reported.
        QTest::newRow("fuel: all empty, only the first is told")
            << "按钮2" << Typed{} << "编辑框4" << "" << Messages{missing("Liquid")};
        QTest::newRow("fuel: RF value empty")
            << "按钮2" << Typed{{"编辑框1", "<l>"}, {"编辑框3", "9"}} << "编辑框4" << ""
            << Messages{missing("RF value")};
        QTest::newRow("fuel: time empty")
            << "按钮2" << Typed{{"编辑框1", "<l>"}, {"编辑框2", "3"}} << "编辑框4" << ""
            << Messages{missing("Time value")};

        // The coolant statement has two arguments: the liquid from 编辑框12, then the temperature
        // from 编辑框10.
        QTest::newRow("coolant: both filled")
            << "按钮7" << Typed{{"编辑框12", "<mod:water>"}, {"编辑框10", "0.0023"}} << "编辑框9"
            << "mods.buildcraft.Fuels.addCombustionEngineCoolant(<mod:water>,0.0023);"
            << Messages{};
        QTest::newRow("coolant: liquid empty")
            << "按钮7" << Typed{{"编辑框10", "1"}} << "编辑框9" << "" << Messages{missing("Liquid")};
        QTest::newRow("coolant: temperature empty")
            << "按钮7" << Typed{{"编辑框12", "<l>"}} << "编辑框9" << ""
            << Messages{missing("Cooling temperature")};

        // A coolant item is solid, then liquid*amount, for example
        // (<mod:item_a>,<mod:fluid_a>*250).
        QTest::newRow("coolant item: worked example")
            << "按钮11"
            << Typed{{"编辑框16", "<mod:item_a>"}, {"编辑框15", "<mod:fluid_a>"}, {"编辑框17", "250"}}
            << "编辑框14" << "mods.buildcraft.Fuels.addCoolantItem(<mod:item_a>,<mod:fluid_a>*250);"
            << Messages{};
        // A box holding only spaces counts as filled and is copied untrimmed, giving ( ,  * ).
        QTest::newRow("coolant item: spaces are values")
            << "按钮11" << Typed{{"编辑框16", " "}, {"编辑框15", "  "}, {"编辑框17", " "}}
            << "编辑框14" << "mods.buildcraft.Fuels.addCoolantItem( ,  * );" << Messages{};
        // Coolant item boxes are checked in the order solid, liquid, liquid value.
        QTest::newRow("coolant item: all empty, only the first is told")
            << "按钮11" << Typed{} << "编辑框14" << "" << Messages{missing("Solid value")};
        QTest::newRow("coolant item: liquid empty")
            << "按钮11" << Typed{{"编辑框16", "<s>"}, {"编辑框17", "1"}} << "编辑框14" << ""
            << Messages{missing("Liquid")};
        QTest::newRow("coolant item: liquid value empty")
            << "按钮11" << Typed{{"编辑框16", "<s>"}, {"编辑框15", "<l>"}} << "编辑框14" << ""
            << Messages{missing("Liquid value")};

        QTest::newRow("remove fuel")
            << "按钮4" << Typed{{"编辑框5", "<mod:fluid_a>"}} << "编辑框6"
            << "mods.buildcraft.Fuels.removeCombustionEngineFuel(<mod:fluid_a>);" << Messages{};
        QTest::newRow("remove coolant")
            << "按钮5" << Typed{{"编辑框8", "<mod:water>"}} << "编辑框7"
            << "mods.buildcraft.Fuels.removeCombustionEngineCoolant(<mod:water>);" << Messages{};
        QTest::newRow("remove coolant item")
            << "按钮9" << Typed{{"编辑框13", "<mod:item_a>"}} << "编辑框11"
            << "mods.buildcraft.Fuels.removeCoolantItem(<mod:item_a>);" << Messages{};
        // The remove-coolant-item row has no emptiness check: an empty box still yields the
        // statement with empty parentheses and no message.
        QTest::newRow("remove coolant item: nothing required")
            << "按钮9" << Typed{} << "编辑框11" << "mods.buildcraft.Fuels.removeCoolantItem();"
            << Messages{};
    }
    void rows()
    {
        QFETCH(QString, button);
        QFETCH(Typed, typed);
        QFETCH(QString, outputBox);
        QFETCH(QString, statement);
        QFETCH(QList<ShownMessage>, messages);
        MessageRecorder boxes;
        auto w = openPage(enginePage());
        // Every box first holds its own name. Then every editable box on the page, in any row, is
        // overwritten with typed.value, which is empty for names the case does not list. Only the
        // read-only output boxes keep their names.
        const QList<QLineEdit*> edits = fillEveryBox(*w);
        for (QLineEdit* edit : edits) {
            if (!edit->isReadOnly()) // the row's own boxes start as the case says
                writeText(*w, edit->objectName(), typed.value(edit->objectName()));
        }
        click(*w, button);
        QCOMPARE(boxes.shown(), messages);
        // Only the row's output box changes; every input box keeps its text.
        for (QLineEdit* edit : edits) {
            const QString name = edit->objectName();
            // Only the clicked row's output box may change. On failure the expected statement is
            // empty, so the box must be blanked.
            if (name == outputBox)
                QCOMPARE(readText(*w, name), statement);
            else
                QCOMPARE(readText(*w, name), edit->isReadOnly() ? name : typed.value(name));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    }

    void clearButtons_data()
    {
        // blanked lists only the row's input boxes; its output box, for example 编辑框4 for fuel, is
        // expected to keep its text.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("blanked");
        QTest::newRow("fuel") << "按钮1" << QStringList{"编辑框1", "编辑框2", "编辑框3"};
        QTest::newRow("coolant") << "按钮8" << QStringList{"编辑框12", "编辑框10"};
        QTest::newRow("coolant item") << "按钮12" << QStringList{"编辑框15", "编辑框16", "编辑框17"};
        QTest::newRow("remove fuel") << "按钮3" << QStringList{"编辑框5"};
        QTest::newRow("remove coolant") << "按钮6" << QStringList{"编辑框8"};
        QTest::newRow("remove coolant item") << "按钮10" << QStringList{"编辑框13"};
    }
    void clearButtons()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, blanked);
        MessageRecorder boxes;
        auto w = openPage(enginePage());
        const QList<QLineEdit*> edits = fillEveryBox(*w);
        click(*w, button);
        for (QLineEdit* edit : edits) {
            const QString name = edit->objectName();
            // A blanked box must read as empty, and every other box, including all output boxes,
            // must still hold its own name.
            QCOMPARE(readText(*w, name), blanked.contains(name) ? QString() : name);
        }
        // Clearing shows no message box and leaves the clipboard as init set it.
        QCOMPARE(boxes.shown(), QList<ShownMessage>{});
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    }
};

QTEST_MAIN(EngineTest)
#include "test_engine.moc"
