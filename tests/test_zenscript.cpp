// The ZenScript syntax check: each construct that statements and users
// produce, each kind of error with its position and the parser's words, and
// `orvandel --check` run as a user would run it. Every line's verdict was
// taken from the game's own parser while writing this table.

#include "zenscript/checker.h"

#include <QProcess>
#include <QTest>

using namespace orvandel::zenscript;

namespace {

void row(const char* line, bool loads, int position, const char* message)
{
    QTest::newRow(line) << QString::fromUtf8(line) << loads << position << QString::fromUtf8(message);
}

} // namespace

class ZenScriptTest : public QObject {
    Q_OBJECT
private slots:
    void checksALine_data();
    void checksALine();
    void checksVeryLongLines();
    void checkCommandAnswersEachLine();
    void checkCommandTakesNoFile();
};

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
    row("mods.x.Y.z([null, <a>,]);", true, 0, "");
    row("a; b.c(); d = [1];", true, 0, "");
    row("\"\x01" "物品\";", true, 0, "");
    row("mods.x.Y.z(<a:b>); // <unclosed", true, 0, "");
    row("var a as int[] = [1]; if a == 1 { b(); } else c();", true, 0, "");

    // Brackets.
    row("recipes.remove(<minecraft:stone);", false, 34, "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    row("mods.x.Y.z(<a:b # c>);", false, 23, "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    row("mods.x.Y.z(<a:b // c>);", false, 24, "尖括号缺少结尾的 '>'（parser exception: java.lang.NullPointerException）");
    // The closing of a statement.
    row("recipes.remove(<minecraft:stone>)", false, 34, "缺少 ';'（unexpected end of file - ; expected）");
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
    row("mods.x.Y.z(<a:😀>);", false, 15, "无效字符 '😀'（Invalid character - \\uD83D\\uDE00）");
    row("\"😀\" x;", false, 5, "缺少 ';'（; expected）");
    row("a;\x01", false, 3, "无效字符 U+0001（Invalid character - \\u0001）");
    row("mods.x.Y.z(); /* open", false, 22, "注释缺少结尾的 '*/'（Invalid character - \\uFFFF）");
    // Numbers.
    row("mods.x.Y.z(1.);", false, 14, "数字不完整（Invalid character - )）");
    row("mods.x.Y.z(1.5e);", false, 16, "数字不完整（Invalid character - )）");
    row("mods.x.Y.z(9223372036854775808);", false, 12, "数字超出范围（parser exception: java.lang.NumberFormatException）");
    row("mods.x.Y.z(0x);", false, 12, "'0x' 后缺少十六进制数字（parser exception: java.lang.NumberFormatException）");
    // Names and keywords.
    row("mods.x.Y.z(<a>.in);", false, 16, "这里不能是 'in'（Invalid expression, last token: in）");
    row("mods.x.Y.z(a.1);", false, 14, "这里不能是 '1'（Invalid expression, last token: 1）");
    row("var a as = 1;", false, 10, "未知的类型（Unknown type: =）");
    row("mods.x.Y.z(", false, 12, "缺少表达式（unexpected end of file; expression expected）");
}

void ZenScriptTest::checksALine()
{
    QFETCH(QString, line);
    QFETCH(bool, loads);
    QFETCH(int, position);
    QFETCH(QString, message);
    const CheckResult result = checkLine(line);
    QCOMPARE(result.loads, loads);
    QCOMPARE(result.position, position);
    QCOMPARE(describe(result), loads ? QString() : QStringLiteral("第 %1 个字符：%2").arg(position).arg(message));
}

void ZenScriptTest::checksVeryLongLines()
{
    const QString name(100000, u'a');
    QVERIFY(checkLine("recipes.remove(<minecraft:" + name + ">);").loads);
    QCOMPARE(checkLine("recipes.remove(<minecraft:" + name + ");").position, 100029);
    QVERIFY(checkLine("mods.x.Y.z([" + QString("null,").repeated(20000) + "]);").loads);
    QCOMPARE(describe(checkLine("mods.x.Y.z([" + QString(100000, u',') + "]);")),
             "第 13 个字符：这里不能是 ','（Invalid expression, last token: ,）");
    // Nesting this deep overflows the game parser's stack; ours must not crash.
    const CheckResult deep = checkLine(QString(100000, u'(') + "a" + QString(100000, u')') + ";");
    QVERIFY(!deep.loads);
    QCOMPARE(deep.problem, "嵌套太深");
    QVERIFY(!checkLine(QString(100000, u'-') + "a;").loads);
    QVERIFY(!checkLine("a" + QString("[a").repeated(50000) + QString(50000, u']') + ";").loads);
    QVERIFY(!checkLine("a" + QString(" .. a").repeated(20000) + ";").loads);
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
    check.start(ORVANDEL_BINARY, {"--check"});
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
    QCOMPARE(check.readAllStandardError(), QByteArray());
    QCOMPARE(check.exitCode(), 1);

    check.start(ORVANDEL_BINARY, {"--check"});
    check.write("recipes.remove(<minecraft:stone>);\na = 1;\n");
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.readAllStandardOutput(), QByteArray("OK\nOK\n"));
    QCOMPARE(check.exitCode(), 0);
}

void ZenScriptTest::checkCommandTakesNoFile()
{
    QProcess check;
    check.start(ORVANDEL_BINARY, {"--help"});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), 0);
    QVERIFY(QString::fromUtf8(check.readAllStandardOutput()).contains("orvandel --check < scripts/recipes.zs"));

    check.start(ORVANDEL_BINARY, {"--check", "scripts/recipes.zs"});
    check.closeWriteChannel();
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), 2);
    QCOMPARE(check.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(ZenScriptTest)
#include "test_zenscript.moc"
