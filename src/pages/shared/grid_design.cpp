/*
 * Turns the nine-slot grid description into what a page needs: the controls in reading order, the
 * slot names and after-labels the shaped-grid code takes, and one hint per box. Every function
 * walks the slots in index order, so slot i in one result matches slot i in the others.
 */
#include "pages/shared/grid_design.h"

namespace orvandel {

void appendGridControls(std::vector<ControlDesign>& controls, const GridDesign& grid)
{
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const GridSlotDesign& slot = grid[i];
        controls.push_back(fragment(slot.open, shapedOpening(i), slot.openRect));
        controls.push_back(inputBox(slot.box, slot.boxRect));
        controls.push_back(fragment(slot.close, shapedClosing(i), slot.closeRect));
        // An empty rect means the row places this label itself; the arcane page, for instance,
        // adds its last slot's "]" after the grid.
        if (!slot.afterRect.isEmpty())
            controls.push_back(fragment(slot.after, QStringLiteral(","), slot.afterRect));
    }
}

std::array<Slot, 9> gridSlots(const GridDesign& grid)
{
    std::array<Slot, 9> cells;
    for (std::size_t i = 0; i < grid.size(); ++i)
        cells[i] = {grid[i].box, grid[i].open, grid[i].close};
    return cells;
}

std::array<QString, 9> labelsAfterSlots(const GridDesign& grid)
{
    std::array<QString, 9> labels;
    for (std::size_t i = 0; i < grid.size(); ++i)
        labels[i] = grid[i].after;
    return labels;
}

QString gridSlotHint(std::size_t slot)
{
    return QStringLiteral("第%1格物品").arg(slot);
}

QHash<QString, QString> gridHints(const GridDesign& grid, const QString& note)
{
    QHash<QString, QString> hints;
    for (std::size_t i = 0; i < grid.size(); ++i)
        hints.insert(grid[i].box, gridSlotHint(i + 1) + note);
    return hints;
}

} // namespace orvandel
