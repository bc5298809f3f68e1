#pragma once
// The accessible objects that present the pieces of a screen's reading: a heading or a text (with Qt's
// text interface, so a reader is told of the words that changed), and a table with its header and data
// cells (Qt's table interfaces, so a reader can walk it and hear each cell with its headers). A piece
// reads its item from the canvas's object whenever it is asked, so a screen that keeps its shape
// keeps its pieces and only their words change.
#include <QAccessibleInterface>

#include "session/screen_reading.h"

namespace climora {

class CanvasAccessible;

// The piece presenting item `index` of the canvas's reading, registered with Qt's cache of accessible
// objects, which deletes it when asked (QAccessible::deleteAccessibleInterface).
QAccessibleInterface* make_reading_piece(const CanvasAccessible& canvas, std::size_t index);

// Whether a piece made for one item can present the other: the same role and the same cells.
bool same_shape(const ReadItem& a, const ReadItem& b);

// Tells a reader what changed in a piece that went from `before` to `now` (same_shape).
void announce_piece_changes(QAccessibleInterface* piece, const ReadItem& before, const ReadItem& now);

}  // namespace climora
