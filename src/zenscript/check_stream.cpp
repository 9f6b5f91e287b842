/*
 * Runs the checker from a command line in two modes. checkLines answers each line of a stream on
 * its own with OK, an ERROR, or tab-joined WARNINGs. checkFiles reads every named file (standard
 * input when none is named, or for "-"), rejects bytes that are not UTF-8, then prints each file's
 * syntax problems, kind warnings and a closing verdict. Every answer yields a Verdict ordered so
 * the worst one seen wins, and that worst becomes the exit status; unreadable files instead stop
 * everything with status 2.
 */
#include "zenscript/check_stream.h"

#include "zenscript/checker.h"
#include "zenscript/kind_check.h"
#include "zenscript/script_kinds.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

namespace orvandel::zenscript {
namespace {

// A byte-order mark is a character like any other to the game's reader (and
// one it refuses), so it must not vanish in decoding.
QString decode(const std::string& bytes)
{
    // Only the three-byte UTF-8 mark is restored, and only when decoding has left it out.
    QString line = QString::fromUtf8(bytes);
    if (bytes.starts_with("\xEF\xBB\xBF") && !line.startsWith(QChar(0xFEFF)))
        line.prepend(QChar(0xFEFF));
    return line;
}

// What `--lines` and `--check` answer for one line or file, worst last.
enum class Verdict { Loads, SkipsStatements, DoesNotLoad };

Verdict worse(Verdict a, Verdict b)
{
    // Picks the later enumerator, so the enum's declaration order is the ranking.
    return std::max(a, b);
}

int exitStatus(Verdict verdict)
{
    // Exit codes are not in severity order: skipping statements is 3 and not loading is 1, while 2
    // is kept for unreadable files in checkFiles. The final return covers any value outside the
    // enumerators.
    switch (verdict) {
    case Verdict::Loads:
        return 0;
    case Verdict::DoesNotLoad:
        return 1;
    case Verdict::SkipsStatements:
        return 3;
    }
    return 1;
}

// "WARNING <position>: <message>" per problem, tab-separated on one line:
// one answer per line, as the output box shows them.
QString skipAnswer(QStringView line, const QList<KindProblem>& problems)
{
    QStringList answers;
    // Columns are taken from each problem's offset within this one line.
    LineCounter characters(line);
    for (const KindProblem& problem : problems) {
        answers << QStringLiteral("WARNING %1: %2")
                       .arg(characters.placeOf(problem.begin).column)
                       .arg(describeSkip(problem, argumentSubject(problem)));
    }
    return answers.join(u'\t');
}

Verdict answer(const std::string& bytes, Engine engine, bool kinds, std::ostream& out)
{
    const QString line = decode(bytes);
    const CheckResult result = checkLine(line, engine);
    // Kinds are checked only when the line loads and kind checking was asked for, so a line with a
    // syntax error only ever gets its ERROR.
    const QList<KindProblem> problems = result.loads && kinds ? checkStatementKinds(line)
                                                              : QList<KindProblem>{};
    Verdict verdict = Verdict::Loads;
    if (!result.loads) {
        // Gives the position, the problem, and the parser's own words in full-width parentheses.
        const QString message = QStringLiteral("ERROR %1: %2（%3）")
                                    .arg(result.position)
                                    .arg(result.problem, result.parserWords);
        out << message.toStdString() << '\n';
        verdict = Verdict::DoesNotLoad;
    } else if (!problems.isEmpty()) {
        out << skipAnswer(line, problems).toStdString() << '\n';
        verdict = Verdict::SkipsStatements;
    } else {
        out << "OK\n";
    }
    out.flush(); // someone typing at a terminal sees each answer at once
    return verdict;
}

struct Script {
    std::string name; // as shown: "-" for standard input
    std::string bytes;
};

std::optional<std::string> readAll(const std::string& name, std::istream& in, QString& why)
{
    // "-" reads the given stream to its end, so naming it twice gives the second an empty script.
    // A failed open or read of any other name fills why and returns nothing.
    if (name == "-")
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    QFile file(QString::fromLocal8Bit(name));
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        why = file.errorString();
        return std::nullopt;
    }
    return bytes.toStdString();
}

// Where UTF-8 decoding fails: the index of the first byte that does not
// begin a well-formed sequence (no overlong forms, surrogates or values past
// U+10FFFF), or -1.
qsizetype firstBadByte(const std::string& bytes)
{
    // Bytes past the end read as 0, which is no continuation byte, so a sequence cut short by the
    // end fails at its lead: a three-byte lead followed by only one more byte reports the lead's
    // index.
    const auto byte = [&](std::size_t i) { return i < bytes.size() ? uchar(bytes[i]) : 0u; };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const uint lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uint low = 0x80;
        uint high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // Only the second byte has narrower limits; after E0, ED, F0 and F4 these shut out
            // overlong forms, surrogates and values past U+10FFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // C0, C1, F5 and above, and stray continuation bytes cannot begin a sequence.
            return qsizetype(i);
        }
        for (int k = 1; k < length; ++k) {
            const uint continuation = byte(i + k);
            const bool fits = k == 1 ? continuation >= low && continuation <= high
                                     : continuation >= 0x80 && continuation <= 0xBF;
            // The index returned is that of the lead byte, even when a later byte is the bad one.
            if (!fits)
                return qsizetype(i);
        }
        i += length;
    }
    return -1;
}

void reportBadBytes(const Script& script, qsizetype at, std::ostream& out)
{
    // Every byte before at is valid UTF-8, since at is the first bad byte, so this prefix decodes
    // cleanly. Lines end at "\n", at a lone "\r", or at "\r\n" counted once, as in checkLines.
    const std::string before = script.bytes.substr(0, at);
    qsizetype line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool crlf = before[i] == '\r' && i + 1 < script.bytes.size() && script.bytes[i + 1] == '\n';
        if (before[i] == '\n' || (before[i] == '\r' && !crlf)) {
            ++line;
            lineStart = i + 1;
        }
    }
    // The column counts code points from the start of the line. For "ab\r\ncd" followed by a bad
    // byte at index 6, line is 2, lineStart is 4, the column is 3, and the byte number shown is 7.
    const qsizetype column = QString::fromUtf8(before.substr(lineStart)).toUcs4().size() + 1;
    const QString message
        = QStringLiteral("%1:%2:%3: 错误：文件不是 UTF-8 文本：第 %4 个字节（0x%5）无法按 UTF-8 读取，"
                         "请先把文件存为 UTF-8\n")
              .arg(QString::fromStdString(script.name))
              .arg(line)
              .arg(column)
              .arg(at + 1)
              .arg(QString::number(uchar(script.bytes[at]), 16).toUpper().rightJustified(2, u'0'));
    out << message.toStdString();
}

QString problemLine(const Script& script, const ScriptProblem& problem, bool first)
{
    // Only the first problem is labelled as the error; later ones are marked as coming after it.
    QString line = QStringLiteral("%1:%2:%3: %4%5（%6）")
                       .arg(QString::fromStdString(script.name))
                       .arg(problem.line)
                       .arg(problem.column)
                       .arg(first ? QStringLiteral("错误：") : QStringLiteral("之后的错误："))
                       .arg(problem.problem, problem.parserWords);
    // A space separates the feature from the text before it only when the feature starts with an
    // ASCII character.
    if (!problem.newerOnly.isEmpty())
        line += QStringLiteral("（MineTweaker 3.0.10 不支持%1%2；较新的版本支持）")
                    .arg(problem.newerOnly.front().unicode() < 0x80 ? QStringLiteral(" ") : QString(),
                         problem.newerOnly);
    return line + u'\n';
}

QString warningLine(const Script& script, const KindWarning& warning, bool loads)
{
    // In a file that does not load the game skips everything; these
    // statements are what it would still skip once the syntax is mended.
    return QStringLiteral("%1:%2:%3: 警告：%4%5\n")
        .arg(QString::fromStdString(script.name))
        .arg(warning.line)
        .arg(warning.column)
        .arg(loads ? QString() : QStringLiteral("修好语法错误后，"), warning.message);
}

// A file's last line, and what it means for the exit status.
Verdict writeVerdict(const Script& script, bool loads, qsizetype skippedStatements, std::ostream& out)
{
    Verdict verdict = Verdict::Loads;
    if (!loads) {
        out << script.name << ": 不能加载，游戏会跳过整个文件\n";
        verdict = Verdict::DoesNotLoad;
    } else if (skippedStatements > 0) {
        out << script.name << ": 可以加载，但游戏会跳过 " << skippedStatements << " 条语句\n";
        verdict = Verdict::SkipsStatements;
    } else {
        out << script.name << ": 可以加载\n";
    }
    out.flush();
    return verdict;
}

Verdict checkOne(const Script& script, Engine engine, bool kinds, std::ostream& out)
{
    // Undecodable bytes end the check before any syntax is read: the file is reported as not
    // loading, with no statements skipped.
    const qsizetype bad = firstBadByte(script.bytes);
    if (bad >= 0) {
        reportBadBytes(script, bad, out);
        return writeVerdict(script, false, 0, out);
    }
    QString text = QString::fromUtf8(script.bytes);
    // One leading U+FEFF is dropped here, unlike in decode for the line mode, so a file saved with
    // a byte-order mark is checked as if it had none.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const ScriptReport report = checkScriptKinds(text, engine, kinds);
    const ScriptResult& result = report.syntax;
    for (std::size_t i = 0; i < result.problems.size(); ++i)
        out << problemLine(script, result.problems[i], i == 0).toStdString();
    // The notes for too many errors and too many warnings give the number actually listed.
    if (result.moreProblems)
        out << script.name << ": 错误太多，只列出了前 " << result.problems.size() << " 个\n";
    for (const KindWarning& warning : report.warnings)
        out << warningLine(script, warning, result.loads()).toStdString();
    if (report.moreWarnings)
        out << script.name << ": 警告太多，只列出了前 " << report.warnings.size() << " 个\n";
    return writeVerdict(script, result.loads(), report.skippedStatements, out);
}

} // namespace

int checkLines(std::istream& in, std::ostream& out, Engine engine, bool kinds)
{
    Verdict verdict = Verdict::Loads;
    std::string chunk;
    while (std::getline(in, chunk)) {
        // getline splits at "\n", and one trailing "\r" is the rest of a CRLF ending. Any "\r"
        // left splits the chunk further: "a\rb\r\n" answers "a" and then "b", and empty pieces are
        // still answered.
        if (!chunk.empty() && chunk.back() == '\r')
            chunk.pop_back();
        // A lone "\r" ends a line too, as it does for the game's reader.
        std::size_t start = 0;
        for (std::size_t cr = chunk.find('\r'); cr != std::string::npos;
             cr = chunk.find('\r', start)) {
            verdict = worse(verdict, answer(chunk.substr(start, cr - start), engine, kinds, out));
            start = cr + 1;
        }
        verdict = worse(verdict, answer(chunk.substr(start), engine, kinds, out));
    }
    return exitStatus(verdict);
}

int checkFiles(const std::vector<std::string>& names, Engine engine, bool kinds, std::istream& in,
               std::ostream& out, std::ostream& err)
{
    // Every file is read before anything is written: a file that cannot be
    // read leaves nothing but its message.
    std::vector<Script> scripts;
    bool readable = true;
    // No names means standard input alone.
    for (const std::string& name : names.empty() ? std::vector<std::string>{"-"} : names) {
        QString why;
        std::optional<std::string> bytes = readAll(name, in, why);
        // The loop goes on after a failure, so every unreadable file gets its own message before
        // status 2 is returned.
        if (!bytes) {
            err << "orvandel: 无法读取文件 " << name << "：" << why.toStdString() << '\n';
            readable = false;
            continue;
        }
        scripts.push_back({name, std::move(*bytes)});
    }
    if (!readable)
        return 2;
    Verdict verdict = Verdict::Loads;
    // Every file is checked even after one fails, and the exit status is the worst among them.
    for (const Script& script : scripts)
        verdict = worse(verdict, checkOne(script, engine, kinds, out));
    return exitStatus(verdict);
}

} // namespace orvandel::zenscript
