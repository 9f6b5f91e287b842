#include "zenscript/check_stream.h"

#include "zenscript/checker.h"

#include <QString>

#include <istream>
#include <ostream>
#include <string>

namespace orvandel::zenscript {
namespace {

// A byte-order mark is a character like any other to the game's reader (and
// one it refuses), so it must not vanish in decoding.
QString decode(const std::string& bytes)
{
    QString line = QString::fromUtf8(bytes);
    if (bytes.starts_with("\xEF\xBB\xBF") && !line.startsWith(QChar(0xFEFF)))
        line.prepend(QChar(0xFEFF));
    return line;
}

bool answer(const std::string& bytes, std::ostream& out)
{
    const CheckResult result = checkLine(decode(bytes));
    if (result.loads) {
        out << "OK\n";
    } else {
        const QString message = QStringLiteral("ERROR %1: %2（%3）")
                                    .arg(result.position)
                                    .arg(result.problem, result.parserWords);
        out << message.toStdString() << '\n';
    }
    out.flush(); // someone typing at a terminal sees each answer at once
    return result.loads;
}

} // namespace

int checkLines(std::istream& in, std::ostream& out)
{
    bool allLoad = true;
    std::string chunk;
    while (std::getline(in, chunk)) {
        if (!chunk.empty() && chunk.back() == '\r')
            chunk.pop_back();
        // A lone "\r" ends a line too, as it does for the game's reader.
        std::size_t start = 0;
        for (std::size_t cr = chunk.find('\r'); cr != std::string::npos;
             cr = chunk.find('\r', start)) {
            allLoad = answer(chunk.substr(start, cr - start), out) && allLoad;
            start = cr + 1;
        }
        allLoad = answer(chunk.substr(start), out) && allLoad;
    }
    return allLoad ? 0 : 1;
}

} // namespace orvandel::zenscript
