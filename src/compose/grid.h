#pragma once

// A row with a nine-slot grid that is either shaped or shapeless. The mode
// lives only in the caption of the row's mode button, which names the mode a
// press switches to.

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
};

bool isShapeless(const Window& window, const GridRow& grid);

// The pieces of the slot list, slot by slot: bracket, box, bracket, and the
// label that follows each slot (`after`, one per slot).
std::vector<Piece> slotPieces(const GridRow& grid, const std::array<QString, 9>& after);

// The empty-slot rule over all nine slots. In shapeless mode filled slots keep
// blank brackets, so a shapeless list stays flat from click to click.
void applyEmptySlotRule(Window& window, const GridRow& grid);

// Shaped to shapeless and back: head, title and button captions follow the
// mode; the eighteen brackets are blanked and hidden, or restored and shown.
void switchGridMode(Window& window, const GridRow& grid);

} // namespace orvandel
