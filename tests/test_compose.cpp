// The shared statement rules, on a small window that has one of each role.

#include "compose/compose.h"
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace orvandel;
using namespace orvandel::testing;

namespace {

// Builds a 400 by 200 window with one control of each role. Read left to right along the top line,
// the captions spell head( , [ ] ); around four input boxes. The second line adds 逗号2 and 框3, so
// the separator rule has three entries to work on. The output box is tied to the group box 组 by
// that group's name.
WindowDesign fixture()
{
    return {"Fixture", {400, 200}, {
        fragment("头", "head(", {0, 0, 40, 20}),
        inputBox("框1", {40, 0, 60, 20}),
        fragment("逗号", ",", {100, 0, 8, 20}),
        inputBox("框2", {110, 0, 60, 20}),
        fragment("开", "[", {170, 0, 8, 20}),
        inputBox("槽", {180, 0, 60, 20}),
        fragment("闭", "]", {240, 0, 8, 20}),
        inputBox("无括号槽", {250, 0, 60, 20}),
        fragment("尾", ");", {310, 0, 16, 20}),
        // A third list entry, on a line of its own.
        fragment("逗号2", ",", {100, 20, 8, 20}),
        inputBox("框3", {110, 20, 60, 20}),
        groupBox("组", kOutputGroupCaption, {0, 40, 380, 48}),
        outputBox("输出", "组", {8, 16, 360, 24}),
    }};
}

// The plain strings convert to Piece, and composeStatement joins the current texts of these pieces
// in this order. On a fresh fixture the result is "head(,[]);".
const std::vector<Piece> kPieces{"头", "框1", "逗号", "框2", "开", "槽", "闭", "尾"};

} // namespace

class ComposeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test function, so every page opens with the same appearance.
    void initTestCase() { applyDefaultAppearance(); }

    // A null QString and an empty one both count as empty. Any character, even a single space or
    // the word null, makes the text non-empty, so isEmptyText does no trimming.
    void emptyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("empty");
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("empty") << QString("") << true;
        QTest::newRow("a space") << QString(" ") << false;
        QTest::newRow("null") << QString("null") << false;
    }
    void emptyText()
    {
        QFETCH(QString, text);
        QFETCH(bool, empty);
        QCOMPARE(isEmptyText(text), empty);
    }

    // Each piece is read at call time, so edited captions and typed boxes both show up in the
    // statement.
    void composeTakesCurrentCaptionsInOrder()
    {
        auto w = openPage(fixture());
        writeText(*w, "框1", "<a:b>");
        writeText(*w, "框2", " x ");
        writeText(*w, "头", "other(");
        setVisible(*w, "逗号", false); // a hidden label still gives its caption
        std::vector<Piece> pieces = kPieces;
        pieces.push_back(Piece::fixed("!"));
        // Traced: "other(" + "<a:b>" + "," + " x " + "[" + "" (槽 is untouched) + "]" + ");" + "!"
        // gives "other(<a:b>, x []);!". A space inside a box is kept, and a fixed piece is added
        // as given.
        QCOMPARE(composeStatement(*w, pieces), QString("other(<a:b>, x []);!"));
    }

    // Each row holds nine values: slot, open and close after the first, second and third run. In
    // "empty, bracketed" the first run writes null into the slot and blanks the brackets. From the
    // second run on, that null counts as filled text, so the brackets get "[" and "]" back.
    void emptySlotRuleOverClicks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("bracketFilled");
        QTest::addColumn<QStringList>("after"); // box, open, close after each run
        QTest::newRow("empty, bracketed") << QString() << true
            << QStringList{"null", "", "", "null", "[", "]", "null", "[", "]"};
        QTest::newRow("filled, bracketed") << QString("<a>") << true
            << QStringList{"<a>", "[", "]", "<a>", "[", "]", "<a>", "[", "]"};
        QTest::newRow("empty, flat") << QString() << false
            << QStringList{"null", "", "", "null", "", "", "null", "", ""};
        QTest::newRow("filled, flat") << QString("<a>") << false
            << QStringList{"<a>", "", "", "<a>", "", "", "<a>", "", ""};
    }
    void emptySlotRuleOverClicks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, bracketFilled);
        QFETCH(QStringList, after);
        auto w = openPage(fixture());
        writeText(*w, "槽", typed);
        // Three runs show that the result settles after the first run and that repeated clicks
        // change nothing more.
        for (int run = 0; run < 3; ++run) {
            applyEmptySlotRule(*w, {"槽", "开", "闭"}, bracketFilled);
            const QStringList now{readText(*w, "槽"), readText(*w, "开"), readText(*w, "闭")};
            QCOMPARE(now, after.mid(run * 3, 3));
            // Only captions change; the bracket labels stay shown even while they are blank.
            QVERIFY(isShown(*w, "开") && isShown(*w, "闭"));
        }
    }

    void emptySlotRuleWithoutBrackets()
    {
        auto w = openPage(fixture());
        // With empty bracket names the rule touches only the slot. The empty slot becomes null,
        // and the fixture's "[" label keeps its caption.
        applyEmptySlotRule(*w, {"无括号槽", {}, {}});
        QCOMPARE(readText(*w, "无括号槽"), QString("null"));
        QCOMPARE(readText(*w, "开"), QString("["));
    }

    // The list 框1, 逗号 框2, 逗号2 框3: a comma shows only between two
    // filled entries, wherever the empty ones are.
    void separatorRule_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("captions"); // of 逗号 and 逗号2
        QTest::addColumn<QString>("list");
        const QStringList none{"", ""};
        QTest::newRow("all filled") << QStringList{"<a>", "<b>", "<c>"} << QStringList{",", ","}
                                    << "<a>,<b>,<c>";
        QTest::newRow("all empty") << QStringList{"", "", ""} << none << "";
        QTest::newRow("first empty") << QStringList{"", "<b>", "<c>"} << QStringList{"", ","}
                                     << "<b>,<c>";
        QTest::newRow("only the last") << QStringList{"", "", "<c>"} << none << "<c>";
        QTest::newRow("only the first") << QStringList{"<a>", "", ""} << none << "<a>";
        QTest::newRow("middle empty") << QStringList{"<a>", "", "<c>"} << QStringList{"", ","}
                                      << "<a>,<c>";
        QTest::newRow("last empty") << QStringList{"<a>", "<b>", ""} << QStringList{",", ""}
                                    << "<a>,<b>";
        QTest::newRow("spaces count") << QStringList{" ", "  ", ""} << QStringList{",", ""}
                                      << " ,  ";
    }
    void separatorRule()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, captions);
        QFETCH(QString, list);
        auto w = openPage(fixture());
        const QStringList boxes{"框1", "框2", "框3"};
        for (int i = 0; i < boxes.size(); ++i)
            writeText(*w, boxes[i], entries[i]);
        // 逗号 starts with a wrong caption and 逗号2 starts hidden. This proves the rule rewrites both
        // caption and visibility from scratch.
        writeText(*w, "逗号", "x");
        setVisible(*w, "逗号2", false);
        // The rule takes a first entry, then (separator, entry) pairs. In "first empty", 逗号 is
        // blank because nothing filled comes before 框2, and 逗号2 gets "," because 框2 and 框3 are
        // both filled. The list is "<b>,<c>".
        applySeparatorRule(*w, {"框1", {{"逗号", "框2"}, {"逗号2", "框3"}}});
        QCOMPARE((QStringList{readText(*w, "逗号"), readText(*w, "逗号2")}), captions);
        // A label is shown exactly when it carries its comma.
        QCOMPARE(isShown(*w, "逗号"), captions[0] == ",");
        QCOMPARE(isShown(*w, "逗号2"), captions[1] == ",");
        // composeStatement also reads hidden labels, so the blanked caption, not the hiding, keeps
        // stray commas out of the list.
        QCOMPARE(composeStatement(*w, {"框1", "逗号", "框2", "逗号2", "框3"}), list);
    }

    void optionalPieceRule_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty entry") << QString() << QString();
        QTest::newRow("filled entry") << QString("3") << QString("*");
        QTest::newRow("spaces count") << QString(" ") << QString("*");
    }
    void optionalPieceRule()
    {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        auto w = openPage(fixture());
        writeText(*w, "逗号", "x");
        writeText(*w, "框2", entry);
        // The caption "*" goes on 逗号 only when 框2 holds any text, a lone space included. Otherwise
        // the earlier "x" is replaced by an empty caption and the label is hidden.
        applyOptionalPieceRule(*w, "逗号", "*", "框2");
        QCOMPARE(readText(*w, "逗号"), caption);
        QCOMPARE(isShown(*w, "逗号"), !caption.isEmpty());
    }

    // In "both empty" only 一 appears, which shows the checks run in order and stop at the first
    // failure. A single space in 框2 passes.
    void requireInputsStopsAtFirstFailure_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("both empty") << "" << "" << false << QStringList{"一"};
        QTest::newRow("second empty") << "a" << "" << false << QStringList{"二"};
        QTest::newRow("both filled") << "a" << " " << true << QStringList{};
    }
    void requireInputsStopsAtFirstFailure()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, passes);
        QFETCH(QStringList, messages);
        MessageRecorder boxes;
        auto w = openPage(fixture());
        writeText(*w, "框1", first);
        writeText(*w, "框2", second);
        writeText(*w, "输出", "old");
        // Each check gives a box, its message, a style and an optional title; the second check
        // also names an output box to blank when it fails.
        const bool passed = requireInputs(*w, {{"框1", "一", kErrorBox, "标题"},
                                               {"框2", "二", kErrorBox, {}, "输出"}});
        QCOMPARE(passed, passes);
        QStringList shown;
        for (const ShownMessage& m : boxes.shown())
            shown << m.text;
        QCOMPARE(shown, messages);
        if (!boxes.shown().isEmpty()) {
            const ShownMessage& m = boxes.shown().first();
            // The first check supplies its own title. The second passes {}, so the message falls
            // back to the title "信息：".
            QCOMPARE(m.title, m.text == "一" ? QString("标题") : QString("信息："));
            QCOMPARE(m.style, int(kErrorBox));
        }
        // Only the second check names the output box to blank.
        QCOMPARE(readText(*w, "输出"), QString(second.isEmpty() && !first.isEmpty() ? "" : "old"));
    }

    void outputBoxOnlyLeavesTheClipboard()
    {
        MessageRecorder boxes;
        auto w = openPage(fixture());
        QGuiApplication::clipboard()->setText("kept");
        // OutputBoxOnly writes the statement into the box only: the clipboard keeps "kept" and no
        // message box appears.
        publishStatement(*w, "stmt;", "输出", Publish::OutputBoxOnly);
        QCOMPARE(readText(*w, "输出"), QString("stmt;"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
        QVERIFY(boxes.shown().isEmpty());
    }

    void clipboardVariantCopiesAndTellsOnce()
    {
        MessageRecorder boxes;
        auto w = openPage(fixture());
        writeText(*w, "输出", "previous");
        publishStatement(*w, "stmt;", "输出", Publish::Clipboard);
        QCOMPARE(readText(*w, "输出"), QString("stmt;"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("stmt;"));
        // The Clipboard variant writes both the box and the clipboard, and shows exactly one
        // kNotice.
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"已粘贴文本！", "信息：", kNotice}}));
    }

    void clipboardFailureIsReportedNotHidden()
    {
        MessageRecorder boxes;
        auto w = openPage(fixture());
        QGuiApplication::clipboard()->setText("stale");
        // setClipboardWriter returns the writer it replaces. The no-op writer leaves the clipboard
        // at "stale", and the test expects an error box instead of the notice.
        const ClipboardWriter real = setClipboardWriter([](const QString&) {});
        publishStatement(*w, "stmt;", "输出", Publish::Clipboard);
        // The real writer is put back before any QCOMPARE. A failing comparison returns from the
        // function, which would otherwise leave the no-op writer in place for later tests.
        setClipboardWriter(real);
        // The output box is still written when copying fails.
        QCOMPARE(readText(*w, "输出"), QString("stmt;"));
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"未能把语句复制到剪贴板，请再试一次。", "信息：", kErrorBox}}));
    }

    void clearInputs_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("left");
        QTest::newRow("OK blanks") << Answer::Ok << QString();
        QTest::newRow("Cancel keeps") << Answer::Cancel << QString("typed");
    }
    void clearInputs()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, left);
        MessageRecorder boxes;
        // The answer is queued before the call, so the confirmation box raised by clearInputs
        // receives it.
        boxes.answerNext(answer);
        auto w = openPage(fixture());
        writeText(*w, "框1", "typed");
        writeText(*w, "框2", "typed");
        // 开 is blanked here so the final check can show that clearing leaves captions as they are.
        writeText(*w, "开", "");
        orvandel::clearInputs(*w, {"框1"});
        QCOMPARE(boxes.shown(), (QList<ShownMessage>{{"是否确认清除？", "请确认", kConfirmation}}));
        QCOMPARE(readText(*w, "框1"), left);
        QCOMPARE(readText(*w, "框2"), QString("typed")); // not listed
        QCOMPARE(readText(*w, "开"), QString());         // captions are not restored
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is
// required because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ComposeTest)
#include "test_compose.moc"
