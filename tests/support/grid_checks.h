#pragma once

// What the tests of the two nine-slot grid rows (crafting table, arcane
// workbench) check on screen after a click or a mode switch.

#include "support/harness.h"

#include <QStringList>
#include <QTest>

namespace orvandel::testing {

// A grid's controls by name, each list in slot reading order.
struct GridNames {
    QStringList boxes;
    QStringList opening; // each slot's opening bracket
    QStringList closing; // each slot's closing bracket
    QStringList commas;  // the "," labels after slots 1 to 8
};

// The shaped grid's row brackets: "[" opens slots 1, 4, 7 and "]" closes
// slots 3, 6, 9; the other twelve are blank and hidden.
inline void checkRowBrackets(const Window& w, const GridNames& grid)
{
    const QStringList opening{"[", "", "", "[", "", "", "[", "", ""};
    const QStringList closing{"", "", "]", "", "", "]", "", "", "]"};
    for (int i = 0; i < grid.boxes.size(); ++i) {
        QCOMPARE(readText(w, grid.opening.at(i)), opening.at(i));
        QCOMPARE(isShown(w, grid.opening.at(i)), !opening.at(i).isEmpty());
        QCOMPARE(readText(w, grid.closing.at(i)), closing.at(i));
        QCOMPARE(isShown(w, grid.closing.at(i)), !closing.at(i).isEmpty());
    }
}

inline void checkBracketsHidden(const Window& w, const GridNames& grid)
{
    for (const QString& bracket : grid.opening + grid.closing) {
        QCOMPARE(readText(w, bracket), QString());
        QVERIFY(!isShown(w, bracket));
    }
}

// The brackets of the mode, the slot boxes' texts, and which "," labels show
// (`commasShown` lists their slot numbers as digits, such as "13").
inline void checkGrid(const Window& w, const GridNames& grid, bool shapeless,
                      const QStringList& boxes, const QString& commasShown)
{
    if (shapeless)
        checkBracketsHidden(w, grid);
    else
        checkRowBrackets(w, grid);
    for (int i = 0; i < grid.boxes.size(); ++i)
        QCOMPARE(readText(w, grid.boxes.at(i)), boxes.at(i));
    for (int i = 0; i < grid.commas.size(); ++i) {
        const bool shown = commasShown.contains(QString::number(i + 1));
        QCOMPARE(readText(w, grid.commas.at(i)), QString(shown ? "," : ""));
        QCOMPARE(isShown(w, grid.commas.at(i)), shown);
    }
}

} // namespace orvandel::testing
