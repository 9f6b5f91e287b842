#pragma once

// Tells whether one line of ZenScript would load in the game (MineTweaker 3,
// Minecraft 1.7.10), reading it as the game's parser does: syntax only, no
// names, types or items are looked up.

#include <QString>
#include <QStringView>

namespace orvandel::zenscript {

struct CheckResult {
    bool loads = true;
    qsizetype position = 0; // 1-based character of the first error
    QString problem;        // in Chinese, for the user
    QString parserWords;    // what the game's parser says
    bool operator==(const CheckResult&) const = default;
};

CheckResult checkLine(QStringView line);

// "第 37 个字符：缺少 ']'（] expected）"; empty for a line that loads.
QString describe(const CheckResult& result);

} // namespace orvandel::zenscript
