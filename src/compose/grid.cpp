/*
 * Composes the statement of a nine-slot grid row and keeps its bracket and comma labels in step
 * with the mode. The mode is not stored: each call reads the mode button's caption and compares it
 * with the shaped caption, and switchGridMode flips the mode by rewriting that caption. Labels
 * must be laid out before composing, because the pieces read them; composeGridStatement calls
 * layOutGrid first for that reason.
 */
#include "compose/grid.h"

#include "toolkit/window.h"

namespace orvandel {

namespace {

// Rows are three slots wide, so indices 0 to 8 fall into three rows.
constexpr std::size_t kGridWidth = 3;

// Whether some slot, from `index` on, holds an ingredient.
bool ingredientFrom(const Window& window, const GridRow& grid, std::size_t index)
{
    for (std::size_t i = index; i < grid.cells.size(); ++i) {
        if (holdsIngredient(readText(window, grid.cells[i].box)))
            return true;
    }
    return false;
}

void showShapedGrid(Window& window, const GridRow& grid)
{
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const Slot& slot = grid.cells[i];
        // For index 3, 3 % 3 is 0, which gives "[", and it is not 2, so there is no "]". Slot 4
        // therefore only opens a row.
        showCaptionIf(window, slot.open, shapedOpening(i), !shapedOpening(i).isEmpty());
        showCaptionIf(window, slot.close, shapedClosing(i), !shapedClosing(i).isEmpty());
        // The last slot's label closes the list, so it is never set to ",".
        if (i + 1 < grid.cells.size())
            showCaptionIf(window, grid.after[i], QStringLiteral(","), true);
    }
}

void hideBrackets(Window& window, const GridRow& grid)
{
    for (const Slot& slot : grid.cells) {
        showCaptionIf(window, slot.open, QString(), false);
        showCaptionIf(window, slot.close, QString(), false);
    }
}

// The comma rule of a shapeless list: a "," after a slot only where that slot
// and some later slot hold an ingredient, so the list has no stray commas.
void showShapelessCommas(Window& window, const GridRow& grid)
{
    // With ingredients only in slots 1 and 3, the comma after slot 1 shows because slot 3 follows.
    // The comma after slot 2 stays hidden because slot 2 is empty, which gives [a,b].
    for (std::size_t i = 0; i + 1 < grid.cells.size(); ++i) {
        const bool between = holdsIngredient(readText(window, grid.cells[i].box))
                             && ingredientFrom(window, grid, i + 1);
        showCaptionIf(window, grid.after[i], QStringLiteral(","), between);
    }
}

} // namespace

bool isShapeless(const Window& window, const GridRow& grid)
{
    // Any caption other than the shaped one counts as shapeless.
    return readText(window, grid.modeButton) != grid.shaped.modeButton;
}

QString shapedOpening(std::size_t index)
{
    return index % kGridWidth == 0 ? QStringLiteral("[") : QString();
}

QString shapedClosing(std::size_t index)
{
    return index % kGridWidth == kGridWidth - 1 ? QStringLiteral("]") : QString();
}

bool holdsIngredient(const QString& slotText)
{
    return !isEmptyText(slotText) && slotText != QStringLiteral("null");
}

void fillEmptySlots(Window& window, const GridRow& grid)
{
    if (isShapeless(window, grid))
        return;
    for (const Slot& slot : grid.cells) {
        if (isEmptyText(readText(window, slot.box)))
            writeText(window, slot.box, QStringLiteral("null"));
    }
}

bool requireIngredient(Window& window, const GridRow& grid, const Check& failure)
{
    if (ingredientFrom(window, grid, 0))
        return true;
    return refuseInput(window, failure);
}

void layOutGrid(Window& window, const GridRow& grid)
{
    if (isShapeless(window, grid)) {
        hideBrackets(window, grid);
        showShapelessCommas(window, grid);
    } else {
        showShapedGrid(window, grid);
    }
}

ComposedStatement composeGridStatement(Window& window, const GridRow& grid,
                                       std::vector<Piece> head, const std::vector<Piece>& tail)
{
    layOutGrid(window, grid);
    std::vector<Piece> pieces = std::move(head);
    const bool shapeless = isShapeless(window, grid);
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const Slot& slot = grid.cells[i];
        pieces.emplace_back(slot.open);
        // When shapeless, an empty or "null" box is left out, but its bracket and after labels are
        // still joined. layOutGrid has just blanked the brackets and any comma that is not needed.
        if (!shapeless || holdsIngredient(readText(window, slot.box)))
            pieces.emplace_back(slot.box);
        pieces.insert(pieces.end(), {slot.close, grid.after[i]});
    }
    pieces.insert(pieces.end(), tail.begin(), tail.end());
    return composeTracedStatement(window, pieces);
}

void switchGridMode(Window& window, const GridRow& grid)
{
    const bool toShapeless = !isShapeless(window, grid);
    const GridModeCaptions& next = toShapeless ? grid.shapeless : grid.shaped;
    writeText(window, grid.headLabel, next.head);
    if (!grid.titleLabel.isEmpty())
        writeText(window, grid.titleLabel, next.title);
    writeText(window, grid.modeButton, next.modeButton);
    // The commas of a shapeless list wait for the next click, which decides
    // them from the slots; the shaped form is fixed, so it comes back at once.
    if (toShapeless)
        hideBrackets(window, grid);
    else
        showShapedGrid(window, grid);
}

} // namespace orvandel
