#pragma once

// A row with a nine-slot grid that is either shaped or shapeless. The mode
// lives only in the caption of the row's mode button, which names the mode a
// press switches to.
//
// Shaped, the grid is written as three rows of three, as it stands on screen:
// slots 1, 4 and 7 open a row with "[", slots 3, 6 and 9 close it with "]",
// the other twelve brackets are blank and hidden, and an empty slot is null
// inside its row: [[a,null,b],[null,c,null],[null,null,null]]. Shapeless, the
// list holds the slots that hold an ingredient, and nothing else: [a,b,c].
// The game's engine throws on a null row and on a null in a shapeless list,
// and cannot fit a pattern of nine one-slot rows into its 3 x 3 table.

#include "compose/compose.h"

#include <array>

namespace orvandel {

struct GridModeCaptions {
    QString modeButton; // what the button says while the row is in this mode
    QString head;       // the statement head
    QString title;      // the row title; empty: the title never changes
};

struct GridRow {
    QString modeButton;
    QString headLabel;
    QString titleLabel; // empty: the row title does not follow the mode
    GridModeCaptions shaped;
    GridModeCaptions shapeless;
    std::array<Slot, 9> cells; // the slots in reading order
    // The label after each slot: a "," for slots 1 to 8, and after slot 9 the
    // label that closes the list.
    std::array<QString, 9> after;
};

bool isShapeless(const Window& window, const GridRow& grid);

// The shaped grid's brackets for slot `index` (from 0, in reading order):
// "[" opens slots 1, 4 and 7, "]" closes slots 3, 6 and 9, the rest are blank.
QString shapedOpening(std::size_t index);
QString shapedClosing(std::size_t index);

// A slot holds an ingredient unless it is empty or holds "null", which is
// what the shaped click itself writes into an empty slot.
bool holdsIngredient(const QString& slotText);

// Shaped mode: every empty slot box gets "null", so the user sees what the
// statement says. Shapeless mode leaves the boxes alone.
void fillEmptySlots(Window& window, const GridRow& grid);

// Shows `failure`'s message when no slot holds an ingredient (the check's box
// is not read: the grid as a whole is tested); false ends the click.
bool requireIngredient(Window& window, const GridRow& grid, const Check& failure);

// Sets the brackets and the "," labels to what the current mode writes:
// shaped, the row brackets and every ","; shapeless, blank hidden brackets
// and a "," after a slot only where that slot and a later one hold an
// ingredient.
void layOutGrid(Window& window, const GridRow& grid);

// Lays out the grid (layOutGrid) and composes the statement: the `head`
// pieces, the slot list, then the `tail` pieces. The list holds every slot box
// when shaped, only the slots that hold an ingredient when shapeless.
ComposedStatement composeGridStatement(Window& window, const GridRow& grid,
                                       std::vector<Piece> head, const std::vector<Piece>& tail);

// Shaped to shapeless and back: head, title and button captions follow the
// mode. To shapeless, the eighteen brackets are blanked and hidden; back to
// shaped, the row brackets and every "," come back.
void switchGridMode(Window& window, const GridRow& grid);

} // namespace orvandel
