#include "compose/grid.h"

#include "toolkit/window.h"

namespace orvandel {

bool isShapeless(const Window& window, const GridRow& grid)
{
    return readText(window, grid.modeButton) != grid.shaped.modeButton;
}

std::vector<Piece> slotPieces(const GridRow& grid, const std::array<QString, 9>& after)
{
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const Slot& slot = grid.cells[i];
        pieces.insert(pieces.end(), {slot.open, slot.box, slot.close, after[i]});
    }
    return pieces;
}

void applyEmptySlotRule(Window& window, const GridRow& grid)
{
    const bool bracketFilled = !isShapeless(window, grid);
    for (const Slot& slot : grid.cells)
        applyEmptySlotRule(window, slot, bracketFilled);
}

void switchGridMode(Window& window, const GridRow& grid)
{
    const bool toShapeless = !isShapeless(window, grid);
    const GridModeCaptions& next = toShapeless ? grid.shapeless : grid.shaped;
    for (const Slot& slot : grid.cells) {
        writeText(window, slot.open, toShapeless ? QString() : QStringLiteral("["));
        writeText(window, slot.close, toShapeless ? QString() : QStringLiteral("]"));
        setVisible(window, slot.open, !toShapeless);
        setVisible(window, slot.close, !toShapeless);
    }
    writeText(window, grid.headLabel, next.head);
    if (!grid.titleLabel.isEmpty())
        writeText(window, grid.titleLabel, next.title);
    writeText(window, grid.modeButton, next.modeButton);
}

} // namespace orvandel
