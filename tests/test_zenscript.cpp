// The ZenScript syntax check: each construct that statements and users
// produce, each kind of error with its position and the parser's words, and
// `orvandel --check` run as a user would run it. Every line's and script's
// verdict for the newer parser was taken from that parser while writing these
// tables; MineTweaker 3.0.10's from what it was measured to refuse.

#include "zenscript/checker.h"
#include "zenscript/script_kinds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvandel::zenscript;

namespace {

// Adds one checksALine row, using the line itself as the row's name. The position is the 1-based
// character of the first problem, and the message is the checker's words followed by the parser's
// words in full-width parentheses, which checksALine rebuilds through describe.
void row(const char* line, bool loads, int position, const char* message)
{
    QTest::newRow(line) << QString::fromUtf8(line) << loads << position << QString::fromUtf8(message);
}

// `where` is "line:column" of the first problem, empty for a script that loads.
void script(const char* name, Engine engine, const char* text, const char* where = "",
            const char* message = "", const char* newerOnly = "")
{
    // The engine suffix keeps rows distinct when bothEngines adds one name twice, so "CRLF line
    // ends" becomes "CRLF line ends (mt3)" and "CRLF line ends (fork)". newerOnly stays empty
    // unless a construct that only the newer parser takes is why Engine::MineTweaker3 refuses the
    // text.
    QTest::newRow(QByteArray(name).append(engine == Engine::Fork ? " (fork)" : " (mt3)").constData())
        << QString::fromUtf8(text) << engine << QString::fromUtf8(where) << QString::fromUtf8(message)
        << QString::fromUtf8(newerOnly);
}

// What both engines answer alike.
void bothEngines(const char* name, const char* text, const char* where = "", const char* message = "")
{
    // Both rows get the same expected place and message and an empty newerOnly, so nothing listed
    // through here may be flagged as newer-only for either engine.
    script(name, Engine::MineTweaker3, text, where, message);
    script(name, Engine::Fork, text, where, message);
}

// The result of one run of the binary. The defaults (exit code -1, empty output and error) are
// what runOrvandel returns when the run did not finish in time, so later comparisons fail instead
// of matching a real status.
struct Run {
    int exitCode = -1;
    QString out;
    QByteArray err;
};

// Starts the binary with the given arguments and writes input to its standard input. It closes
// that channel even when input is empty, so the tool sees end of input, then waits up to 30
// seconds.
Run runOrvandel(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess check;
    // No display: the check must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing Qt at a platform plugin that cannot exist, and removing DISPLAY, makes any attempt
    // to create a GUI application fail, so these runs pass only if the command-line path never
    // needs one.
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.remove("DISPLAY");
    check.setProcessEnvironment(environment);
    check.start(ORVANDEL_BINARY, arguments);
    check.write(input);
    check.closeWriteChannel();
    if (!check.waitForFinished(30000))
        return {};
    return {check.exitCode(), QString::fromUtf8(check.readAllStandardOutput()), check.readAllStandardError()};
}

// Every runCheck call puts --check before the given arguments. checkOptionsStartTheCheckWithoutIt
// calls runOrvandel directly to show that the other options start the check on their own.
Run runCheck(const QStringList& arguments, const QByteArray& input = {})
{
    return runOrvandel(QStringList{"--check"} + arguments, input);
}

} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills the table that the slot of
// the same name without the suffix reads row by row with QFETCH.
class ZenScriptTest : public QObject {
    Q_OBJECT
private slots:
    void checksALine_data();
    void checksALine();
    void checksVeryLongLines();
    void checkCommandAnswersEachLine();
    void checkOptionsStartTheCheckWithoutIt_data();
    void checkOptionsStartTheCheckWithoutIt();
    void checksAScript_data();
    void checksAScript();
    void findsLaterProblems();
    void readsEachExpressionStatement();
    void checksHugeScripts();
    void checkCommandReadsFiles();
    void checkCommandReadsStandardInput();
    void checkCommandRefusesWhatItCannotRead();
    void checkCommandReportsSkippedStatements_data();
    void checkCommandReportsSkippedStatements();
    void checkCommandStatusOverFiles();
    void listsTheFirstThousandWarnings();
    void declaresNamesOfTheNewerParser();
    void packScriptsRaiseNoWarning();
};

// These rows are run with Engine::Fork only. Positions are 1-based from the start of the line, and
// a position one past the last character means the problem is the end of input.
void ZenScriptTest::checksALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");

    // What loads.
    row("", true, 0, "");
    row("   \t", true, 0, "");
    row("// a note", true, 0, "");
    row("# a note", true, 0, "");
    row("recipes.remove(<minecraft:stone>);", true, 0, "");
    row("mods.thaumcraft.Aspects.add(<minecraft:stone:3>, \"ignis 4, terra 2\");", true, 0, "");
    row("recipes.addShaped(<mod:plate> * 4, [[<ore:ingotIron>, null, <mod:ingot>], [null, <mod:gear>, null], [null, null, null]]);", true, 0, "");
    row("mods.x.Y.z(<liquid:water> * 1000, <BuildCraft|Transport:pipePlug>, <mod:item:*>);", true, 0, "");
    row("mods.x.Y.z(<mod : item : 3>, 'single', \"esc \\\" \\\\ \\u00e9\", 1.5, -1, 5 - 1, 7 % 2, <a> | <b>, true, false, null);", true, 0, "");
    // A trailing comma in a list is accepted, while a leading or doubled comma is refused in the
    // comma rows below.
    row("mods.x.Y.z([null, <a>,]);", true, 0, "");
    row("a; b.c(); d = [1];", true, 0, "");
    // The control character and the non-ASCII text are accepted inside a string, though the rows
    // below refuse both outside one.
    row("\"\x01" "物品\";", true, 0, "");
    // The unclosed bracket after // belongs to the comment and is never tokenized.
    row("mods.x.Y.z(<a:b>); // <unclosed", true, 0, "");
    row("var a as int[] = [1]; if a == 1 { b(); } else c();", true, 0, "");

    // Brackets.
    row("recipes.remove(<minecraft:stone);", false, 34, "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    // Inside a bracket, '#' and '//' do not start comments, so the bracket runs to the end. This
    // line has 22 characters and the next has 23, giving 23 and 24.
    row("mods.x.Y.z(<a:b # c>);", false, 23, "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    row("mods.x.Y.z(<a:b // c>);", false, 24, "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    // The closing of a statement.
    row("recipes.remove(<minecraft:stone>)", false, 34, "缺少 ';'（unexpected end of file - ; expected）");
    // Here the stray second ')' is itself character 34, so the same number now points at a real
    // character, and the parser's words lack the end-of-file part.
    row("recipes.remove(<minecraft:stone>));", false, 34, "缺少 ';'（; expected）");
    // "-1" is one number, so "5-1" is two numbers side by side.
    row("mods.x.Y.z(<a> * 5-1);", false, 19, "缺少 ')'（) expected）");
    row("mods.x.Y.z(<a> *);", false, 17, "这里不能是 ')'（Invalid expression, last token: )）");
    // Commas.
    row("mods.x.Y.z([, <a>]);", false, 13, "这里不能是 ','（Invalid expression, last token: ,）");
    row("mods.x.Y.z([<a>,, <b>]);", false, 17, "这里不能是 ','（Invalid expression, last token: ,）");
    row("mods.x.Y.z(<a>, );", false, 17, "这里不能是 ')'（Invalid expression, last token: )）");
    row("mods.x.Y.z([<a> <b>]);", false, 19, "缺少 ']' 或 ','（] or , expected）");
    // Strings.
    row("mods.x.Y.z(\"a\"b\");", false, 15, "缺少 ')'（) expected）");
    row("mods.x.Y.z(\"abc);", false, 18, "字符串缺少结尾的引号（Invalid character - \\uFFFF）");
    row("mods.x.Y.z(\"a\\qb\");", false, 15, "无效字符 'q'（Invalid character - q）");
    // Characters the tokenizer cannot take; a position counts characters.
    row("mods.x.Y.z(<a:物品>);", false, 15, "无效字符 '物'（Invalid character - \\u7269）");
    row("mods.x.Y.z(<a:b>，<c>);", false, 17, "无效字符 '，'（Invalid character - \\uFF0C）");
    // The emoji is one surrogate pair in UTF-16 but counts as one character. In the next row the
    // quote, the emoji and the quote fill 1–3 and the space fills 4, so the unexpected x is at 5,
    // not 6.
    row("mods.x.Y.z(<a:😀>);", false, 15, "无效字符 '😀'（Invalid character - \\uD83D\\uDE00）");
    row("\"😀\" x;", false, 5, "缺少 ';'（; expected）");
    // Outside a string, a control character is named by its code point instead of being quoted.
    row("a;\x01", false, 3, "无效字符 U+0001（Invalid character - \\u0001）");
    row("mods.x.Y.z(); /* open", false, 22, "注释缺少结尾的 '*/'（Invalid character - \\uFFFF）");
    // Numbers.
    row("mods.x.Y.z(1.);", false, 14, "数字不完整（Invalid character - )）");
    row("mods.x.Y.z(1.5e);", false, 16, "数字不完整（Invalid character - )）");
    // 9223372036854775808 is one more than the largest signed 64-bit integer, so it is refused,
    // and the problem is reported at its first digit.
    row("mods.x.Y.z(9223372036854775808);", false, 12, "数字超出范围（parser exception: java.lang.NumberFormatException）");
    row("mods.x.Y.z(0x);", false, 12, "'0x' 后缺少十六进制数字（parser exception: java.lang.NumberFormatException）");
    // Names and keywords.
    row("mods.x.Y.z(<a>.in);", false, 16, "这里不能是 'in'（Invalid expression, last token: in）");
    row("mods.x.Y.z(a.1);", false, 14, "这里不能是 '1'（Invalid expression, last token: 1）");
    // The type after 'as' is absent, so '=' itself is read as the type name and reported as
    // unknown.
    row("var a as = 1;", false, 10, "未知的类型（Unknown type: =）");
    // End of input right after '(' is reported at 12, one past the 11-character line.
    row("mods.x.Y.z(", false, 12, "缺少表达式（unexpected end of file; expression expected）");
}

// Each row is checked as the user sees it: describe puts the position before the message, and for
// a line that loads it must return an empty string.
void ZenScriptTest::checksALine()
{
    QFETCH(QString, line);
    QFETCH(bool, loads);
    QFETCH(int, position);
    QFETCH(QString, message);
    // Engine::Fork is passed here, so this table records the newer parser's verdicts only.
    // Engine::MineTweaker3 is covered per script in checksAScript_data.
    const CheckResult result = checkLine(line, Engine::Fork);
    QCOMPARE(result.loads, loads);
    QCOMPARE(result.position, position);
    QCOMPARE(describe(result), loads ? QString() : QStringLiteral("第 %1 个字符：%2").arg(position).arg(message));
}

void ZenScriptTest::checksVeryLongLines()
{
    const QString name(100000, u'a');
    QVERIFY(checkLine("recipes.remove(<minecraft:" + name + ">);").loads);
    // Positions stay exact at this size. "recipes.remove(<minecraft:" is 26 characters and the
    // name ends at 100026; ')' and ';' take 100027–100028, so the unclosed bracket is at 100029,
    // one past the end.
    QCOMPARE(checkLine("recipes.remove(<minecraft:" + name + ");").position, 100029);
    // 20,000 list entries with a trailing comma still load.
    QVERIFY(checkLine("mods.x.Y.z([" + QString("null,").repeated(20000) + "]);").loads);
    // Only the first of 100,000 commas is reported, at 13, right after the 12 characters of
    // "mods.x.Y.z([".
    QCOMPARE(describe(checkLine("mods.x.Y.z([" + QString(100000, u',') + "]);")),
             "第 13 个字符：这里不能是 ','（Invalid expression, last token: ,）");
    // Nesting this deep overflows the game parser's stack; ours must not crash.
    const CheckResult deep = checkLine(QString(100000, u'(') + "a" + QString(100000, u')') + ";");
    QVERIFY(!deep.loads);
    QCOMPARE(deep.problem, "嵌套太深");
    // Long chains of prefix minus, of index brackets and of '..' ranges are deep in other ways,
    // and each must end refused rather than crash.
    QVERIFY(!checkLine(QString(100000, u'-') + "a;").loads);
    QVERIFY(!checkLine("a" + QString("[a").repeated(50000) + QString(50000, u']') + ";").loads);
    QVERIFY(!checkLine("a" + QString(" .. a").repeated(20000) + ";").loads);
    // 100 levels stay under the depth limit, so ordinary nesting is not refused.
    QVERIFY(checkLine(QString(100, u'(') + "a" + QString(100, u')') + ";").loads);
}

void ZenScriptTest::checkCommandAnswersEachLine()
{
    QProcess check;
    // No display: the check must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.remove("DISPLAY");
    check.setProcessEnvironment(environment);
    // --lines reads standard input and writes one answer per input line, in order: OK, or ERROR
    // with the 1-based position and the message.
    check.start(ORVANDEL_BINARY, {"--check", "--lines"});
    // The first line ends in CRLF and still answers OK, the empty third line answers OK, and the
    // last line is answered without a line end. In the fourth, 物品 counts as two characters, so "5"
    // is at 18 and "-1" at 19.
    check.write("recipes.remove(<minecraft:stone>);\r\n"
                "recipes.remove(<minecraft:stone);\n"
                "\n"
                "mods.x.Y.z(\"物品\", 5-1);");
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(check.readAllStandardOutput()),
             "OK\n"
             "ERROR 34: 尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）\n"
             "OK\n"
             "ERROR 19: 缺少 ')'（) expected）\n");
    // Answers go to standard output and standard error stays empty. One refused line makes the
    // status 1, though later lines load.
    QCOMPARE(check.readAllStandardError(), QByteArray());
    QCOMPARE(check.exitCode(), 1);

    // The same QProcess is started again and keeps the environment set above. With every line
    // loading, the status is 0.
    check.start(ORVANDEL_BINARY, {"--check", "--lines"});
    check.write("recipes.remove(<minecraft:stone>);\na = 1;\n");
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.readAllStandardOutput(), QByteArray("OK\nOK\n"));
    QCOMPARE(check.exitCode(), 0);
}

// Each row gives the script, the engine, where as "line:column" of the first problem, the expected
// words, and newerOnly, which names the construct that makes Engine::MineTweaker3 refuse text the
// newer parser takes.
void ZenScriptTest::checksAScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("newerOnly");

    // What loads in both.
    bothEngines("a shaped grid one row per line",
                "recipes.addShaped(<a:b>, [\n  [<c:d>, null, null],\n  [null, null, null]]);\n");
    bothEngines("comments everywhere",
                "# top\nimport a.b; // an import\n/* a\n   b */ val x = [1, // one\n  2 # two\n  , 3];\n"
                "recipes.remove(/* here */ <a:b> /* and\n here */);\n");
    bothEngines("a map with a trailing comma", "val m = {a: 1,};\nprint(m.a);\n");
    // A line break inside a string is accepted by both engines.
    bothEngines("a string over two lines", "print(\"two\nlines\");\n");
    // Only "\n" ends a line comment for the game's reader: the rest is comment.
    bothEngines("a lone CR inside a line comment", "// note\rrecipes.remove(<a:b>)\r");
    bothEngines("lambdas, casts, if and else",
                "recipes.addShaped(<a:b>, [[<c:d>]], function(out, ins, info) {\n  return out;\n});\n"
                "val c = <a:b> as IItemStack;\nif c == null { print(\"x\"); } else { print(\"y\"); }\n");
    bothEngines("val, var, for over a map, functions",
                "var n = 0;\nval m = {\"a\": 1} as int[string];\nfor k, v in m {\n  n += v;\n}\n"
                "function twice(x as int) as int {\n  return x * 2;\n}\nprint(twice(n) ~ \"\");\n");

    // What neither takes.
    bothEngines("a map without its comma", "val m = {a: 1\n  b: 2};\n", "2:4", "缺少 '}' 或 ','（} or , expected）");
    // An import is taken only before statements. After one, it is read as an invalid expression at
    // 3:1.
    bothEngines("an import after a statement", "recipes.remove(<a:b>);\n\nimport c.d;\n", "3:1",
                "这里不能是 'import'（Invalid expression, last token: import）");
    // "recipes" fills columns 1–7 of the second line, and the missing ';' of the first statement
    // is reported just past it, at 2:8.
    bothEngines("a statement without its ';'", "recipes.remove(<a:b>)\nrecipes.remove(<c:d>);\n", "2:8",
                "缺少 ';'（; expected）");
    // The open bracket takes in the rest of the text, so the error is at 3:1, the start of the
    // empty line after the last line end. The open comment (4:1) and the open function (3:1)
    // follow the same rule.
    bothEngines("a bracket left open", "recipes.remove(<a:b>);\nrecipes.remove(<c:d);\n", "3:1",
                "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    // CRLF counts as one line end. The missing ';' after "val b = 2" is found at the third line's
    // "val", and the column is just past it, 3:4.
    bothEngines("CRLF line ends", "val a = 1;\r\nval b = 2\r\nval c = 3;\r\n", "3:4", "缺少 ';'（; expected）");
    // The two tabs take columns 1 and 2 and "val b = 2" ends at column 11, so the stray 3 sits at
    // 13 and the expected column, 14, is just past it.
    bothEngines("tabs count as one column", "val a = 1;\n\t\tval b = 2 3;\n", "2:14", "缺少 ';'（; expected）");
    bothEngines("a character the tokenizer cannot take", "val a = 1;\nval b = 2;\nval c = é;\n", "3:9",
                "无效字符 'é'（Invalid character - \\u00E9）");
    bothEngines("a comment left open", "val a = 1;\n/* never closed\nval b = 2;\n", "4:1",
                "注释缺少结尾的 '*/'（Invalid character - \\uFFFF）");
    bothEngines("a function left open", "function f() {\n  print(1);\n", "3:1",
                "缺少 '}'（parser exception: java.lang.NullPointerException）");
    bothEngines("the last line without ';' or line end", "recipes.remove(<a:b>)", "1:22",
                "缺少 ';'（unexpected end of file - ; expected）");
    bothEngines("a function defined twice", "function f() {}\nfunction f() {}\n", "2:10",
                "函数 f 已经定义过（function f already exists）");

    // What only the newer parser takes: MineTweaker 3.0.10 refuses it and says so.
    const auto newer = [](const char* name, const char* text, const char* where, const char* message,
                          const char* construct) {
        script(name, Engine::Fork, text);
        script(name, Engine::MineTweaker3, text, where, message, construct);
    };
    // The older parser reads while as a name and stops at n: "while " fills columns 1–6 and n is
    // at 7, so the place is 2:8.
    newer("while", "var n = 0;\nwhile n < 3 {\n  n += 1;\n}\n", "2:8", "缺少 ';'（; expected）", "while 循环");
    newer("a range with ..", "for i in 0 .. 5 {\n  print(i);\n}\n", "1:12",
          "解析器在 '..' 处出错（parser exception: java.lang.RuntimeException: not yet supported）", "范围 ..");
    // A doubled dot is read as the range operator, so the older parser refuses it with the same
    // words and construct as a range.
    newer("a doubled dot", "mods..botania.Brew.removeRecipe(\"x\");\n", "1:5",
          "解析器在 '..' 处出错（parser exception: java.lang.RuntimeException: not yet supported）", "范围 ..");
    newer("a range with to", "val n = 1 to 5;\n", "1:13", "缺少 ';'（; expected）", "范围 to");
    newer("has", "val d = 1 has 2;\n", "1:14", "缺少 ';'（; expected）", "has 运算符");
    newer("instanceof", "val y = x instanceof T;\n", "1:21", "缺少 ';'（; expected）", "instanceof 运算符");
    newer("a hex number", "val e = [1,\n  0x10];\n", "2:7", "缺少 ']' 或 ','（] or , expected）", "十六进制数字");
    newer("a long number", "val l = 1L;\n", "1:11", "缺少 ';'（; expected）", "数字后缀 L");
    newer("a float suffix", "val f = 1.5f;\n", "1:13", "缺少 ';'（; expected）", "数字后缀 f");
    // An empty map gets the checker's own words, though the parser's words speak of a ';'.
    newer("an empty map", "val m = {};\n", "1:9", "这里不能是空的映射（unexpected end of file - ; expected）",
          "空的映射 {}");
    newer("global", "global g = 1;\n", "1:9", "缺少 ';'（; expected）", "global 全局值");
    newer("static", "static s = 1;\n", "1:9", "缺少 ';'（; expected）", "static 全局值");
    newer("zenClass", "zenClass Foo { }\n", "1:13", "缺少 ';'（; expected）", "zenClass 类");
    newer("$expand", "$expand IItemStack$foo() { }\n", "1:1", "这里不能是 '$'（Invalid expression, last token: $）",
          "$expand 扩展");
    newer("a function type", "val f as function(int)void = null;\n", "1:10", "未知的类型（Unknown type: function）",
          "函数类型");
    newer("version as a member", "a.version;\n", "1:3", "这里不能是 'version'（Invalid expression, last token: version）",
          "成员名 version");

    // Default values: the newer parser's own rules, and none at all in the older one.
    script("a default value that is a name", Engine::Fork, "function f(a, b = a) {\n  print(b);\n}\n", "1:21",
           "参数默认值不能是变量（Variables are not allowed in default arguments）");
    script("a default value that is a name", Engine::MineTweaker3, "function f(a, b = a) {\n  print(b);\n}\n",
           "1:18", "缺少 ')'（) expected）", "参数默认值");
    script("a parameter after one with a default value", Engine::Fork, "function f(a = 1, b) {\n}\n", "1:21",
           "参数 b 需要默认值（Parameter b requires a default argument）");
}

// The first problem is read only when one is expected. A script that loads returns early, before
// problems.front() is touched.
void ZenScriptTest::checksAScript()
{
    QFETCH(QString, text);
    QFETCH(Engine, engine);
    QFETCH(QString, where);
    QFETCH(QString, message);
    QFETCH(QString, newerOnly);
    const ScriptResult result = checkScript(text, engine);
    QCOMPARE(result.loads(), where.isEmpty());
    if (where.isEmpty())
        return;
    // Only the first problem is compared here; later ones are covered by findsLaterProblems.
    const ScriptProblem& first = result.problems.front();
    QCOMPARE(QStringLiteral("%1:%2").arg(first.line).arg(first.column), where);
    // The expected message is the checker's problem text with the parser's words in full-width
    // parentheses, the same shape as in the line table.
    QCOMPARE(first.problem + "（" + first.parserWords + "）", message);
    QCOMPARE(first.newerOnly, newerOnly);
}

void ZenScriptTest::findsLaterProblems()
{
    // Formats each problem as "line:column parser-words" under Engine::Fork, so a row can state
    // every problem in order.
    const auto places = [](const char* text) {
        QStringList found;
        for (const ScriptProblem& problem : checkScript(QString::fromUtf8(text), Engine::Fork).problems)
            found << QStringLiteral("%1:%2 %3").arg(problem.line).arg(problem.column).arg(problem.parserWords);
        return found;
    };
    // One problem each, the statements between them checked too.
    QCOMPARE(places("val a = ;\nrecipes.remove(<a:b>);\nval b = [1 2];\nval c = (1;\nrecipes.remove(<a:b>);\n"),
             QStringList({"1:9 Invalid expression, last token: ;", "3:13 ] or , expected", "4:12 ) expected"}));
    // A missing ';' is reported once, and the next line is read on its own.
    QCOMPARE(places("recipes.remove(<a:b>)\nrecipes.remove(<c:d>)\nrecipes.remove(<e:f>);\n"),
             QStringList({"2:8 ; expected", "3:8 ; expected"}));
    // Inside a function the block goes on; the function's end stays its end.
    QCOMPARE(places("function f() {\n  a b;\n  c();\n  d e;\n}\nval x = {a: 1\n  b: 2};\nok();\n"),
             QStringList({"2:6 ; expected", "4:6 ; expected", "7:4 } or , expected"}));
    // The first failing, the last loading: still one problem, the file refused.
    QCOMPARE(places("val a = [1,, 2];\nrecipes.remove(<a:b>);\n"),
             QStringList({"1:12 Invalid expression, last token: ,"}));
}

void ZenScriptTest::readsEachExpressionStatement()
{
    // Only expression statements reach the callback. Import, val, function and for headers, return
    // and if are never passed, the failing "broken(;" is dropped, and "last(" split over two lines
    // is passed once, placed at its first token.
    const QString text = "import a.b;\nval x = 1;\nrecipes.remove(<a:b>);\n"
                         "function f(y) {\n  mods.botania.Brew.addRecipe([<c:d>], \"speed\");\n  return y;\n}\n"
                         "for i in [1] {\n  if i == 1 { f(i); }\n}\n"
                         "broken(;\nlast(\n  2);\n";
    QStringList statements;
    LineCounter lines(text);
    // The callback receives each expression statement's tokens. Joining their text drops
    // whitespace, so the expected strings have none, and LineCounter over the same text turns the
    // first token's offset into a line and column.
    checkScript(text, Engine::MineTweaker3, [&](std::span<const Token> tokens) {
        QString joined;
        for (const Token& token : tokens)
            joined += token.text;
        const LineCounter::Place place = lines.placeOf(tokens.front().offset);
        statements << QStringLiteral("%1@%2:%3").arg(joined).arg(place.line).arg(place.column);
    });
    // f(i) is at 9:15 because two spaces, "if i == 1 {" and one more space fill columns 1–14.
    QCOMPARE(statements, QStringList({"recipes.remove(<a:b>);@3:1",
                                      "mods.botania.Brew.addRecipe([<c:d>],\"speed\");@5:3",
                                      "f(i);@9:15", "last(2);@12:1"}));
}

void ZenScriptTest::checksHugeScripts()
{
    // A million characters on one line, and nesting deeper than the game takes.
    const QString longLine = "mods.x.Y.z([" + QString("null,").repeated(200000) + "]);\n";
    // 200,000 "null," entries make a line of over a million characters that must still load.
    QVERIFY(checkScript(longLine, Engine::MineTweaker3).loads());
    const ScriptResult deep = checkScript("a;\n" + QString(100000, u'(') + "a" + QString(100000, u')') + ";\n",
                                          Engine::Fork);
    QCOMPARE(deep.problems.front().problem, "嵌套太深");
    QCOMPARE(deep.problems.front().line, 2);
    // Blocks nested too deep and left open: said once each, not once per block.
    const ScriptResult open = checkScript(QString(100000, u'{') + "a;\n", Engine::Fork);
    QCOMPARE(open.problems.size(), std::size_t(2));
    QCOMPARE(open.problems.front().problem, "嵌套太深");
    QCOMPARE(open.problems.back().parserWords, "parser exception: java.lang.NullPointerException");
    // Garbage gives a long but bounded list.
    const ScriptResult garbage = checkScript(QString("a b;\n").repeated(100000), Engine::Fork);
    QVERIFY(garbage.moreProblems);
    QCOMPARE(garbage.problems.size(), std::size_t(100));
    QCOMPARE(garbage.problems.back().line, 100);
}

void ZenScriptTest::checkCommandReadsFiles()
{
    QTemporaryDir dir;
    // Writes bytes to a file in the temporary directory. A QVERIFY inside the lambda returns only
    // from the lambda, so a failed open marks the test failed but the test goes on.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // good.zs starts with a UTF-8 byte-order mark and uses CRLF line ends, and must still load.
    write("good.zs", "\xEF\xBB\xBFrecipes.addShaped(<a:b>, [\r\n  [<c:d>, null],\r\n  [null, null]]);\r\n");
    write("bad.zs", "var n = 0;\nwhile n < 3 {\n  n += 1;\n}\nval m = {a: 1,};\nval x = [1,, 2];\n");
    const QString good = dir.filePath("good.zs");
    const QString bad = dir.filePath("bad.zs");

    // The earlier file fails, the last loads: the status still says so.
    Run run = runCheck({bad, good});
    QCOMPARE(run.out, bad + ":2:8: 错误：缺少 ';'（; expected）（MineTweaker 3.0.10 不支持 while 循环；较新的版本支持）\n"
                 + bad + ":6:12: 之后的错误：这里不能是 ','（Invalid expression, last token: ,）\n"
                 + bad + ": 不能加载，游戏会跳过整个文件\n"
                 + good + ": 可以加载\n");
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 1);

    // With --engine fork, while is accepted, so the doubled comma becomes the first and only
    // problem.
    run = runCheck({"--engine", "fork", bad});
    QCOMPARE(run.out, bad + ":6:12: 错误：这里不能是 ','（Invalid expression, last token: ,）\n"
                 + bad + ": 不能加载，游戏会跳过整个文件\n");
    QCOMPARE(run.exitCode, 1);

    // --engine is accepted after the file names too.
    run = runCheck({good, "--engine", "mt3"});
    QCOMPARE(run.out, good + ": 可以加载\n");
    QCOMPARE(run.exitCode, 0);

    // Not UTF-8: said so, with the first bad byte's place, and never guessed.
    write("latin1.zs", "val a = 1;\n// caf\xE9\nval b = 2;\n");
    run = runCheck({dir.filePath("latin1.zs")});
    QCOMPARE(run.out, dir.filePath("latin1.zs") + ":2:7: 错误：文件不是 UTF-8 文本：第 18 个字节（0xE9）无法按 UTF-8 读取，"
                      "请先把文件存为 UTF-8\n" + dir.filePath("latin1.zs") + ": 不能加载，游戏会跳过整个文件\n");
    QCOMPARE(run.exitCode, 1);
}

void ZenScriptTest::checkCommandReadsStandardInput()
{
    // A byte-order mark, CR line ends and no line end at the end.
    Run run = runCheck({}, "\xEF\xBB\xBFval a = 1;\rval b = [1,\r  2 3];");
    QCOMPARE(run.out, "-:3:6: 错误：缺少 ']' 或 ','（] or , expected）\n-: 不能加载，游戏会跳过整个文件\n");
    QCOMPARE(run.exitCode, 1);

    // "-" names standard input explicitly.
    run = runCheck({"-"}, "recipes.remove(<a:b>);\n");
    QCOMPARE(run.out, "-: 可以加载\n");
    QCOMPARE(run.exitCode, 0);

    // Line by line, an earlier line that fails makes the status 1 though the last loads.
    run = runCheck({"--lines"}, "val a = 0x10;\nrecipes.remove(<a:b>);\n");
    QCOMPARE(run.out, "ERROR 10: 缺少 ';'（; expected）\nOK\n");
    QCOMPARE(run.exitCode, 1);
    run = runCheck({"--lines", "--engine", "fork"}, "val a = 0x10;\nrecipes.remove(<a:b>);\n");
    QCOMPARE(run.out, "OK\nOK\n");
    QCOMPARE(run.exitCode, 0);
}

void ZenScriptTest::checkCommandRefusesWhatItCannotRead()
{
    QTemporaryDir dir;
    QFile good(dir.filePath("good.zs"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("recipes.remove(<a:b>);\n");
    good.close();
    const QString missing = dir.filePath("missing.zs");

    // A file that cannot be read stops the whole run with status 2 before any verdict, so even
    // good.zs, listed first, prints nothing, and standard error gets exactly one line naming the
    // missing file.
    Run run = runCheck({good.fileName(), missing});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY(QString::fromUtf8(run.err).startsWith("orvandel: 无法读取文件 " + missing + "："));
    QCOMPARE(run.err.count('\n'), 1);

    // A directory is refused the same way, with its path on standard error.
    run = runCheck({dir.path()});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.contains(dir.path().toUtf8()));

    // Words it does not know, or a file for the line-by-line reading.
    for (const QStringList& arguments : {QStringList{"--engine", "mt4"}, QStringList{"--fast"},
                                         QStringList{"--lines", good.fileName()}}) {
        run = runCheck(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY(run.err.contains("--engine mt3"));
    }

    // --help runs without the display changes, prints the usage on standard output with status 0,
    // and must list --lines, --engine fork, --no-kinds and the verdict for skipped statements.
    QProcess help;
    help.start(ORVANDEL_BINARY, {"--help"});
    QVERIFY(help.waitForFinished(30000));
    QCOMPARE(help.exitCode(), 0);
    const QString usage = QString::fromUtf8(help.readAllStandardOutput());
    QVERIFY(usage.contains("orvandel --check scripts/recipes.zs"));
    QVERIFY(usage.contains("--lines"));
    QVERIFY(usage.contains("--engine fork"));
    QVERIFY(usage.contains("--no-kinds"));
    QVERIFY(usage.contains("可以加载，但游戏会跳过 N 条语句"));
}

// "orvandel --lines < x.zs" means the check, not a window that needs a display.
void ZenScriptTest::checkOptionsStartTheCheckWithoutIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // The second line is 20 characters and lacks its ')' and ';', so its end of input is reported
    // at 21, and the refused line makes the status 1.
    QTest::newRow("lines") << QStringList{"--lines"} << QByteArray("recipes.remove(<a:b>);\nrecipes.remove(<a:b>\n")
                           << 1 << QString("OK\nERROR 21: 缺少 ';'（unexpected end of file - ; expected）\n");
    // --engine fork with "-" starts a whole-script check, and while is accepted.
    QTest::newRow("engine") << QStringList{"--engine", "fork", "-"} << QByteArray("while true { }\n") << 0
                            << QString("-: 可以加载\n");
    // --no-kinds alone also starts the check, and the one-argument addShaped draws no warning.
    QTest::newRow("no kinds") << QStringList{"--no-kinds"} << QByteArray("recipes.addShaped(<a:b>);\n") << 0
                              << QString("-: 可以加载\n");
}

void ZenScriptTest::checkOptionsStartTheCheckWithoutIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // runOrvandel is called directly, so no --check is added.
    const Run run = runOrvandel(arguments, input);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

// Whole scripts on standard input: what the command writes and its status.
void ZenScriptTest::checkCommandReportsSkippedStatements_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    // Each row feeds script on standard input with the given arguments and expects exactly that
    // output and status. Standard error must stay empty in every row.
    const auto add = [](const char* name, const QStringList& arguments, const char* script,
                        const char* output, int status) {
        QTest::newRow(name) << arguments << QString::fromUtf8(script) << QString::fromUtf8(output)
                            << status;
    };

    // Calls the table says are right, written as packs write them; every
    // value that is a variable, a loop variable or a parameter stays unjudged.
    add("right calls in pack style", {},
        "import mods.botania.Brew;\n"
        "import mods.thermalexpansion.Furnace as TEFurnace;\n"
        "import minetweaker.item.IItemStack;\n"
        "\n"
        "val ingot = <ore:ingotIron>;\n"
        "var stick = <minecraft:stick>; // plain sticks\n"
        "recipes.addShaped(<minecraft:iron_pickaxe>, [\n"
        "    [ingot, ingot, ingot],\n"
        "    [null, stick, null],\n"
        "    [null, stick, null]]);\n"
        "for ore in [<minecraft:iron_ore>, <minecraft:gold_ore>] {\n"
        "    TEFurnace.addRecipe(1600, ore, <minecraft:iron_ingot>);\n"
        "}\n"
        "for i, item in [<a:b>] {\n"
        "    mods.thaumcraft.Aspects.add(item, \"ordo \" ~ i);\n"
        "}\n"
        "function plate(output as IItemStack, input) {\n"
        "    recipes.addShapeless(output, [input, input]);\n"
        "}\n"
        "plate(<IC2:itemPlates:4>, <ore:ingotIron>);\n"
        "Brew.addRecipe([<minecraft:nether_wart>, <minecraft:sugar>], \"speed\");\n"
        "recipes.addShaped(<minecraft:bucket>, [[ingot, null, ingot]], function(out, ins, cInfo) {\n"
        "    mods.thaumcraft.Aspects.add(out, \"metallum 1\");\n"
        "    return out;\n"
        "});\n"
        "furnace.addRecipe(<minecraft:iron_ingot>, <minecraft:iron_ore>, 0.7);\n",
        "-: 可以加载\n", 0);
    // The table is not the fork's API: for the fork only the syntax is checked.
    add("the newer parser", {"--engine", "fork"}, "recipes.addShaped(<a:b>);\n", "-: 可以加载\n", 0);
    add("the newer parser, line by line", {"--lines", "--engine", "fork"}, "recipes.addShaped(<a:b>);\n",
        "OK\n", 0);
    // A mod or class the table does not describe draws no warning, even with a bare word such as
    // stone among its arguments.
    add("a mod the table does not describe", {},
        "mods.othermod.Machine.addRecipe(<ore:x>, stone, 1);\nmods.botania.NoSuchClass.add(1);\n",
        "-: 可以加载\n", 0);
    // A script value named furnace hides the global, so the table's rule for the global's
    // addRecipe is not applied.
    add("a script's name hides the global", {},
        "val furnace = <minecraft:furnace>;\nfurnace.addRecipe(1);\n", "-: 可以加载\n", 0);

    add("unknown method", {},
        "// Botania\nmods.botania.Brew.addRecipee([<a:b>],\n    \"speed\");\n",
        "-:2:19: 警告：游戏会跳过这条语句：mods.botania.Brew 没有名为 addRecipee 的方法\n"
        "-: 可以加载，但游戏会跳过 1 条语句\n", 3);
    // The import resolves Brew to mods.botania.Brew, so the warning names the full path, with
    // addRecipee at column 6.
    add("unknown method under an imported short name", {},
        "import mods.botania.Brew;\nBrew.addRecipee([<a:b>], \"speed\");\n",
        "-:2:6: 警告：游戏会跳过这条语句：mods.botania.Brew 没有名为 addRecipee 的方法\n"
        "-: 可以加载，但游戏会跳过 1 条语句\n", 3);
    // An argument-count warning points at the closing ')': "recipes.addShaped(" is 18 characters
    // and "<a:b>" fills 19–23, so 24.
    add("too few arguments", {}, "recipes.addShaped(<a:b>);\n",
        "-:1:24: 警告：游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个\n"
        "-: 可以加载，但游戏会跳过 1 条语句\n", 3);
    // Two problems of one statement count as one statement skipped.
    add("arguments in the wrong order, and ore for an item", {},
        "mods.thermalexpansion.Furnace.addRecipe(<a:b>, 1600,\n    <c:d>);\n"
        "recipes.remove(<a:b>);\n"
        "mods.thermalexpansion.Furnace.addRecipe(1600, <ore:ingotIron>, <c:d>);\n",
        "-:1:41: 警告：游戏会跳过这条语句：第 1 个参数应是整数，如 100；物品 <…> 在这里不被接受\n"
        "-:1:48: 警告：游戏会跳过这条语句：第 2 个参数应是单个物品，如 <minecraft:iron_ingot>；数字在这里不被接受\n"
        "-:4:47: 警告：游戏会跳过这条语句：第 2 个参数应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受\n"
        "-: 可以加载，但游戏会跳过 2 条语句\n", 3);
    // The alias TEFurnace leads back to the same class, so the ore entry at column 27 is judged
    // the same way.
    add("ore for an item under an import alias", {},
        "import mods.thermalexpansion.Furnace as TEFurnace;\nTEFurnace.addRecipe(1600, <ore:ingotIron>, <c:d>);\n",
        "-:2:27: 警告：游戏会跳过这条语句：第 2 个参数应是单个物品，如 <minecraft:iron_ingot>；矿物词典 <ore:…> 在这里不被接受\n"
        "-: 可以加载，但游戏会跳过 1 条语句\n", 3);
    // The variable x is left unjudged, while the unknown name stone at column 33 draws the warning
    // with a hint on how to write items and text.
    add("a bare word in a list, a variable beside it", {},
        "val x = <a:b>;\nmods.botania.Brew.addRecipe([x, stone], \"speed\");\n",
        "-:2:33: 警告：游戏会跳过这条语句：第 1 个参数中的一项应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；"
        "游戏找不到名字 stone（物品要写成 <modid:name>，文字要加引号）\n"
        "-: 可以加载，但游戏会跳过 1 条语句\n", 3);
    // The lambda's statement ends first but starts later: source order.
    add("a lambda's statement and the call around it", {},
        "recipes.addShaped(<a:b>, [[<c:d>, 1]], function(out, ins, cInfo) {\n"
        "    mods.botania.Brew.addRecipee([out], \"s\");\n"
        "    return out;\n"
        "});\n",
        "-:1:35: 警告：游戏会跳过这条语句：第 2 个参数中的一项应是物品、矿物词典或液体，如 <minecraft:iron_ingot>、<ore:ingotIron>；数字在这里不被接受\n"
        "-:2:23: 警告：游戏会跳过这条语句：mods.botania.Brew 没有名为 addRecipee 的方法\n"
        "-: 可以加载，但游戏会跳过 2 条语句\n", 3);
    // The game drops the whole file; the warnings say what it would still
    // skip once the syntax is mended.
    add("a file that does not load", {}, "recipes.addShaped(<a:b>);\nval x = [1,, 2];\n",
        "-:2:12: 错误：这里不能是 ','（Invalid expression, last token: ,）\n"
        "-:1:24: 警告：修好语法错误后，游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个\n"
        "-: 不能加载，游戏会跳过整个文件\n", 1);
    add("--no-kinds", {"--no-kinds"}, "recipes.addShaped(<a:b>);\n", "-: 可以加载\n", 0);

    // In line mode each input line gets one answer. Several warnings on one line share it,
    // separated by a tab. A line with warnings makes the status 3, unless a refused line makes it
    // 1.
    const char* lines = "recipes.addShaped(<a:b>);\nrecipes.remove(<a:b>);\n"
                        "mods.thermalexpansion.Furnace.addRecipe(<a:b>, 1600, <c:d>);\n";
    add("line by line", {"--lines"}, lines,
        "WARNING 24: 游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个\n"
        "OK\n"
        "WARNING 41: 游戏会跳过这条语句：第 1 个参数应是整数，如 100；物品 <…> 在这里不被接受"
        "\tWARNING 48: 游戏会跳过这条语句：第 2 个参数应是单个物品，如 <minecraft:iron_ingot>；数字在这里不被接受\n", 3);
    add("line by line, a line that does not load", {"--lines"},
        "recipes.addShaped(<a:b>);\nrecipes.remove(<a:b>;\n",
        "WARNING 24: 游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个\n"
        "ERROR 21: 缺少 ')'（) expected）\n", 1);
    // --no-kinds in line mode drops the warnings, so every line answers OK and the status is 0.
    add("line by line, --no-kinds", {"--lines", "--no-kinds"}, lines, "OK\nOK\nOK\n", 0);
}

void ZenScriptTest::checkCommandReportsSkippedStatements()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, script);
    // The script is sent as UTF-8. QTEST compares each value with the row's named column, output
    // or status.
    const Run run = runCheck(arguments, script.toUtf8());
    QTEST(run.out, "output");
    QTEST(run.exitCode, "status");
    QCOMPARE(run.err, QByteArray());
}

// Not loading outweighs skipping, whichever file comes last.
void ZenScriptTest::checkCommandStatusOverFiles()
{
    QTemporaryDir dir;
    // Returns the file's path, or an empty string when it could not be opened or fully written;
    // all three results are checked together below.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        return written ? file.fileName() : QString();
    };
    const QString good = write("good.zs", "recipes.remove(<a:b>);\n");
    const QString skips = write("skips.zs", "recipes.remove(<a:b>);\nrecipes.addShaped(<a:b>);\n");
    const QString broken = write("broken.zs", "recipes.remove(<a:b>;\n");
    QVERIFY(!good.isEmpty() && !skips.isEmpty() && !broken.isEmpty());

    // One file that skips statements beside one that loads gives status 3. broken.zs in either
    // position makes it 1, and --no-kinds drops the warnings for a 0.
    Run run = runCheck({skips, good});
    QCOMPARE(run.out, skips + ":2:24: 警告：游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个\n"
                 + skips + ": 可以加载，但游戏会跳过 1 条语句\n" + good + ": 可以加载\n");
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(runCheck({broken, skips}).exitCode, 1);
    QCOMPARE(runCheck({skips, broken}).exitCode, 1);
    QCOMPARE(runCheck({"--no-kinds", skips, good}).exitCode, 0);
}

// Every statement is counted; the list stops, in source order, at its limit.
void ZenScriptTest::listsTheFirstThousandWarnings()
{
    // 1200 identical statements, each lacking addShaped's second argument.
    const QString text = QStringLiteral("recipes.addShaped(<a:b>);\n").repeated(1200);
    const ScriptReport report = checkScriptKinds(text, Engine::MineTweaker3);
    QVERIFY(report.syntax.loads());
    QCOMPARE(report.skippedStatements, 1200);
    QVERIFY(report.moreWarnings);
    QCOMPARE(report.warnings.size(), std::size_t(1000));
    QCOMPARE(report.warnings.front().line, 1);
    QCOMPARE(report.warnings.back().line, 1000);
    QCOMPARE(report.warnings.back().column, 24);
    // Passing false as the third argument turns off the kind check, leaving no warnings.
    QVERIFY(checkScriptKinds(text, Engine::MineTweaker3, false).warnings.empty());

    const Run run = runCheck({}, text.toUtf8());
    QCOMPARE(run.exitCode, 3);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // The output has 1000 warning lines, then one line saying only the first 1000 are listed, then
    // the summary counting all 1200.
    QCOMPARE(lines.size(), 1002);
    QCOMPARE(lines.at(999), "-:1000:24: 警告：游戏会跳过这条语句：recipes.addShaped 要 2 或 3 个参数，这里有 1 个");
    QCOMPARE(lines.at(1000), "-: 警告太多，只列出了前 1000 个");
    QCOMPARE(lines.at(1001), "-: 可以加载，但游戏会跳过 1200 条语句");
}

// global, static, zenClass and $expand declare names too, as far as the
// library goes (the command checks kinds for MineTweaker 3.0.10 only).
void ZenScriptTest::declaresNamesOfTheNewerParser()
{
    // g, s and K are declared by global, static and zenClass, and the expansion's parameter e and
    // this are not judged, so only other, which is never declared, draws a warning.
    const QString text = "global g = <a:b>;\nstatic s = <c:d>;\nzenClass K { }\n"
                         "$expand IItemStack$twice(e as IItemStack) as IItemStack {\n"
                         "    mods.botania.Brew.addRecipe([e, this], \"speed\");\n    return this;\n}\n"
                         "mods.botania.Brew.addRecipe([g, s, K, other], \"speed\");\n";
    const ScriptReport report = checkScriptKinds(text, Engine::Fork);
    QVERIFY(report.syntax.loads());
    QCOMPARE(report.warnings.size(), std::size_t(1));
    QCOMPARE(report.warnings.front().line, 8);
    // "mods.botania.Brew.addRecipe(" is 28 characters, "[" is 29 and "g, s, K, " fills 30–38, so
    // other starts at 39.
    QCOMPARE(report.warnings.front().column, 39);
}

// The hand-written pack scripts of the repository's comparison tool use
// every construct and only calls the table takes: none gets a warning.
void ZenScriptTest::packScriptsRaiseNoWarning()
{
    // ORVANDEL_SOURCE_DIR points into the source tree. At least five scripts must be found, so an
    // empty or moved directory fails the test instead of passing with nothing checked.
    const QDir scripts(QStringLiteral(ORVANDEL_SOURCE_DIR "/tools/zscheck-compare/scripts"));
    const QStringList names = scripts.entryList({"*.zs"}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 5);
    // Each script must load under Engine::Fork, and the first warning fails the test at once,
    // naming the file, place and message.
    for (const QString& name : names) {
        QFile file(scripts.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const ScriptReport report = checkScriptKinds(QString::fromUtf8(file.readAll()), Engine::Fork);
        QVERIFY2(report.syntax.loads(), qPrintable(name));
        for (const KindWarning& warning : report.warnings)
            QFAIL(qPrintable(QStringLiteral("%1:%2:%3: %4").arg(name).arg(warning.line).arg(warning.column).arg(warning.message)));
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so the test process itself needs no
// display.
QTEST_GUILESS_MAIN(ZenScriptTest)
#include "test_zenscript.moc"
