#pragma once

// The nine-slot grid that the crafting-table and arcane workbench rows share:
// each slot is a box between two bracket labels, followed by a "," label
// (the last slot is followed by the label that closes the list instead).

#include "compose/grid.h"
#include "toolkit/design.h"

#include <array>

namespace orvandel {

struct GridSlotDesign {
    const char* box;
    QRect boxRect;
    const char* open;
    QRect openRect;
    const char* close;
    QRect closeRect;
    const char* after;  // the label after the slot
    QRect afterRect;    // empty: that label is designed with the row
};

using GridDesign = std::array<GridSlotDesign, 9>;

// The slot controls in reading order: bracket, box, bracket, then the ",".
// The brackets start as the shaped grid's row brackets; the page hides the
// blank ones once it exists (layOutGrid), so the form reads as the statement.
void appendGridControls(std::vector<ControlDesign>& controls, const GridDesign& grid);

std::array<Slot, 9> gridSlots(const GridDesign& grid);
std::array<QString, 9> labelsAfterSlots(const GridDesign& grid);

// "第N格物品": what slot N (from 1, in reading order) of any grid holds.
QString gridSlotHint(std::size_t slot);

// The note after a shaped/shapeless grid's slot hints: only a shaped click
// writes null into an empty slot; a shapeless list leaves it out.
inline const QString kShapedNullNote = QStringLiteral("（有序合成时留空则为 null）");

// The slot hint for each slot of the grid, followed by `note`.
QHash<QString, QString> gridHints(const GridDesign& grid, const QString& note = {});

} // namespace orvandel
