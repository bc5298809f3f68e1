#pragma once
// The accessible objects that present the pieces of a screen's reading: a heading or a text (with Qt's
// text interface, so a reader is told of the words that changed), and a table with its header and data
// cells (Qt's table interfaces, so a reader can walk it and hear each cell with its headers). A piece
// reads its item from the canvas's object whenever it is asked, so a screen that keeps its shape
// keeps its pieces and only their words change.
#include <QAccessible>
#include <vector>

#include "session/screen_reading.h"

namespace climora {

class CanvasAccessible;

// Accessible objects made on demand, one per place, and registered with Qt's cache of them. The cache
// owns them and may delete them first (when the program ends), so they are let go by their ids, which
// stay safe to use after that, where a pointer would not.
class MadePieces {
public:
    MadePieces() = default;
    MadePieces(const MadePieces&) = delete;
    MadePieces& operator=(const MadePieces&) = delete;
    ~MadePieces() { truncate(0); }

    // The piece made for a place, or nothing yet.
    QAccessibleInterface* at(std::size_t place) const { return place < made_.size() ? made_[place].piece : nullptr; }
    // Registers a piece made for a place and gives it back.
    QAccessibleInterface* keep(std::size_t place, QAccessibleInterface* piece);
    // The place of a piece, or -1.
    int place_of(const QAccessibleInterface* piece) const;
    std::size_t size() const { return made_.size(); }
    // Deletes the pieces from place `size` on through the cache.
    void truncate(std::size_t size);

private:
    struct Made {
        QAccessibleInterface* piece = nullptr;
        QAccessible::Id id = 0;
    };
    std::vector<Made> made_;
};

// The piece presenting item `index` of the canvas's reading, for MadePieces::keep.
QAccessibleInterface* make_reading_piece(const CanvasAccessible& canvas, std::size_t index);

// Whether a piece made for one item can present the other: the same role and the same cells and headers.
bool same_shape(const ReadItem& a, const ReadItem& b);

// Tells a reader what changed in a piece that went from `before` to `now` (same_shape).
void announce_piece_changes(QAccessibleInterface* piece, const ReadItem& before, const ReadItem& now);

}  // namespace climora
