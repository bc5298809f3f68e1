/*
 * Builds the accessible objects that stand for the items of the canvas's reading, and the store
 * that registers them with Qt. make_reading_piece makes a TextPiece or a TablePiece for an item
 * index. A piece holds only the canvas and the index, and asks the canvas for its item on every
 * query. A TablePiece makes its CellPiece children on demand and keeps them in three MadePieces
 * stores: data cells, column headers and row headers. announce_piece_changes compares an old and a
 * new item of the same shape and sends Qt the name, text and description events, down to the cells
 * a reader has already been given.
 */
#include "window/reader/reading_pieces.h"

#include <QAccessible>
#include <vector>

#include "window/reader/screen_accessible.h"

namespace climora {
namespace {

// The session's strings are read as UTF-8 by fromStdString.
QString words(const std::string& text) { return QString::fromStdString(text); }

// Posts one event of kind `what` about a piece to Qt's accessibility layer, which passes it on to
// any listening reader.
void send(QAccessibleInterface* about, QAccessible::Event what) {
    QAccessibleEvent event(about, what);
    QAccessible::updateAccessibility(&event);
}


// Gives an empty string for any index outside the list, so an index of -1, or 3 in a list of
// three, reads as no words.
QString words_at(const std::vector<std::string>& texts, int index) {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < texts.size() ? words(texts[at]) : QString();
}

// What every piece shares: no object of its own, the whole canvas as its place, read-only words.
class Piece : public QAccessibleInterface {
public:
    // A piece stays valid until its MadePieces store deletes it through Qt's cache.
    bool isValid() const override { return true; }
    // With no QObject behind it, Qt can derive nothing for a piece, so each piece supplies its own
    // window, place and text.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    // Only readOnly is set, so a piece is never reported as focusable or selectable.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

// A piece that is one item of the canvas's reading.
class ItemPiece : public Piece {
public:
    // Holding the index and not the item means each query finds the item in the canvas's current
    // reading. A kept piece therefore reads the new words once the reading is replaced.
    ItemPiece(CanvasAccessible* canvas, std::size_t index) : canvas_(canvas), index_(index) {}
    QWindow* window() const override { return canvas_->window(); }
    QAccessibleInterface* parent() const override { return canvas_; }
    // Each item is drawn with no place of its own, so every piece reports the whole canvas.
    QRect rect() const override { return canvas_->canvas_rect(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return words(item().name);
        if (t == QAccessible::Description) return words(item().description);
        return {};
    }
    // index_ must lie within the current reading's items. The canvas drops pieces past the first
    // change of shape before it replaces the reading.
    const ReadItem& item() const { return canvas_->item(index_); }

private:
    CanvasAccessible* canvas_;
    std::size_t index_;
};

// A heading or a text; its text interface lets a reader be told which words changed.
class TextPiece final : public ItemPiece, public QAccessibleTextInterface {
public:
    using ItemPiece::ItemPiece;
    QAccessible::Role role() const override {
        return item().role == ReadRole::heading ? QAccessible::Heading : QAccessible::StaticText;
    }
    // Only the text interface is offered; a request for any other interface type gets null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // Declaring text(int, int) below would hide the base class's text(Text), so it is brought back
    // here.
    QString text(QAccessible::Text t) const override { return ItemPiece::text(t); }
    // Takes the name's characters from start up to end, not including end. For example, start 2
    // and end 5 on "Rainfall" give "inf".
    QString text(int start, int end) const override { return all().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(all().size()); }
    // The words are read-only, so there is no selection and the cursor stays at offset 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Every offset reports an empty run with no attributes.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // The text interface exposes only the item's name; the description stays reachable through
    // text(Description).
    QString all() const { return words(item().name); }
};

class TablePiece;

// A cell of a table, or a header over a column (row -1) or before a row (column -1).
class CellPiece final : public Piece, public QAccessibleTableCellInterface {
public:
    // table_ is the TablePiece that made this cell and keeps it in its stores; a row or column of
    // -1 marks a header.
    CellPiece(TablePiece* table, int row, int column) : table_(table), row_(row), column_(column) {}
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QRect rect() const override;
    QString text(QAccessible::Text t) const override;
    // A piece over a column has row -1. A piece before a row, or a first-column cell when that
    // column heads the rows, is a row header.
    QAccessible::Role role() const override {
        if (row_ < 0) return QAccessible::ColumnHeader;
        return heads_row() ? QAccessible::RowHeader : QAccessible::Cell;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Headers report -1 as their row or column index.
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    bool heads_row() const;
    TablePiece* table_;
    int row_, column_;
};

class TablePiece final : public ItemPiece, public QAccessibleTableInterface {
public:
    using ItemPiece::ItemPiece;
    QAccessible::Role role() const override { return QAccessible::Table; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    const ReadTable& read() const { return item().table; }

    // The data cells row by row, then the column headers, then the row headers.
    int childCount() const override { return cell_count() + columnCount() + row_header_count(); }
    // The index follows childCount's order. With 3 rows, 4 columns and 3 row headers, index 5 is
    // cell (1, 1), 12 is the first column header, 16 the first row header, and 19 gives null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index < cell_count()) return cellAt(index / columnCount(), index % columnCount());
        index -= cell_count();
        if (index < columnCount()) return header(-1, index);
        index -= columnCount();
        return index < row_header_count() ? header(index, -1) : nullptr;
    }
    // Searches the three stores in turn and adds the same offsets that child subtracts, so the two
    // functions stay each other's inverse.
    int indexOfChild(const QAccessibleInterface* child) const override {
        int place = cells_.place_of(child);
        if (place >= 0) return place;
        if ((place = column_headers_.place_of(child)) >= 0) return cell_count() + place;
        if ((place = row_headers_.place_of(child)) >= 0) return cell_count() + columnCount() + place;
        return -1;
    }

    // A cell's place in cells_ is row times columns plus column. For example, row 2, column 1 of a
    // 4-column table is place 9.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return made_or_new(cells_, row * columnCount() + column, row, column);
    }
    // A header cell: row -1 over a column, column -1 before a row.
    QAccessibleInterface* header(int row, int column) const {
        // When the first column heads the rows, a row's header is that row's own first data cell,
        // not a separate piece, and row_headers_ is left unused.
        if (row < 0) return column < columnCount() ? made_or_new(column_headers_, column, -1, column) : nullptr;
        if (read().first_column_heads_rows) return cellAt(row, 0);
        return row < row_header_count() ? made_or_new(row_headers_, row, row, -1) : nullptr;
    }
    QString columnDescription(int column) const override { return words_at(read().column_headers, column); }
    // With a heading first column, a row is described by the text of its first cell, so each row
    // must hold at least one cell.
    QString rowDescription(int row) const override {
        if (!read().first_column_heads_rows) return words_at(read().row_headers, row);
        return row >= 0 && row < rowCount() ? words(read().rows[static_cast<std::size_t>(row)].front().text) : QString();
    }
    // The number of columns comes from the column headers, and each row is indexed as if it held
    // that many cells.
    int columnCount() const override { return static_cast<int>(read().column_headers.size()); }
    int rowCount() const override { return static_cast<int>(read().rows.size()); }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Nothing in a table can be selected, so every selection request is refused. Word changes
    // reach a reader through announce_cells, not modelChange.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The cells a reader has been given whose words changed.
    void announce_cells(const ReadTable& before) const {
        // Only places already handed to a reader are checked; a null place was never asked for.
        // The caller has checked same_shape, so `before` has the same sizes and each place maps
        // into both tables.
        const ReadTable& now = read();
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            QAccessibleInterface* cell = cells_.at(i);
            if (!cell) continue;
            // A place is turned back into row and column the same way cellAt built it. For
            // example, place 9 with 4 columns is row 2, column 1.
            const std::size_t r = i / now.column_headers.size(), c = i % now.column_headers.size();
            if (before.rows[r][c].text != now.rows[r][c].text) send(cell, QAccessible::NameChanged);
            if (before.rows[r][c].description != now.rows[r][c].description) send(cell, QAccessible::DescriptionChanged);
        }
        // Row headers that were made and whose words changed are announced as renamed.
        for (std::size_t r = 0; r < row_headers_.size(); ++r)
            if (row_headers_.at(r) && before.row_headers[r] != now.row_headers[r])
                send(row_headers_.at(r), QAccessible::NameChanged);
    }

private:
    int cell_count() const { return rowCount() * columnCount(); }
    int row_header_count() const { return static_cast<int>(read().row_headers.size()); }
    // Reuses the piece already at index, or makes one. The const_cast gives the const Qt queries a
    // non-const parent to hand to the cell.
    QAccessibleInterface* made_or_new(MadePieces& pieces, int index, int row, int column) const {
        const auto at = static_cast<std::size_t>(index);
        if (QAccessibleInterface* made = pieces.at(at)) return made;
        // The cells are the table's own parts, made for it on demand.
        return pieces.keep(at, new CellPiece(const_cast<TablePiece*>(this), row, column));
    }

    // The stores are mutable because pieces are made inside const queries.
    mutable MadePieces cells_, column_headers_, row_headers_;
};

bool CellPiece::heads_row() const { return column_ < 0 || (column_ == 0 && table_->read().first_column_heads_rows); }

QWindow* CellPiece::window() const { return table_->window(); }
QAccessibleInterface* CellPiece::parent() const { return table_; }
QRect CellPiece::rect() const { return table_->rect(); }
QAccessibleInterface* CellPiece::table() const { return table_; }

// A header's name is its header text and a data cell's name is its text; only data cells have a
// description. A first-column cell that heads its row still reads as a data cell here.
QString CellPiece::text(QAccessible::Text t) const {
    const ReadTable& read = table_->read();
    if (t == QAccessible::Name) {
        if (row_ < 0) return words(read.column_headers[static_cast<std::size_t>(column_)]);
        if (column_ < 0) return words(read.row_headers[static_cast<std::size_t>(row_)]);
        return words(read.rows[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)].text);
    }
    if (t == QAccessible::Description && row_ >= 0 && column_ >= 0)
        return words(read.rows[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)].description);
    return {};
}

QList<QAccessibleInterface*> CellPiece::columnHeaderCells() const {
    // Header pieces have no headers of their own; a data cell gets the single header over its
    // column.
    if (row_ < 0 || column_ < 0) return {};
    return {table_->header(-1, column_)};
}

QList<QAccessibleInterface*> CellPiece::rowHeaderCells() const {
    if (row_ < 0 || column_ < 0) return {};
    // A first column that heads the rows heads its own cells too: AT-SPI's bridge asks a row's first
    // cell for the row's header.
    if (QAccessibleInterface* header = table_->header(row_, -1)) return {header};
    // With no first column heading the rows, a row beyond row_headers' size has no header.
    return {};
}

}  // namespace

// An item with the table role gets a TablePiece; every other role gets a TextPiece. The caller
// registers the result with MadePieces::keep.
QAccessibleInterface* make_reading_piece(const CanvasAccessible& canvas, std::size_t index) {
    // The pieces are the canvas object's own parts, which Qt's interfaces hand out as non-const.
    auto* owner = const_cast<CanvasAccessible*>(&canvas);
    if (canvas.item(index).role == ReadRole::table) return new TablePiece(owner, index);
    return new TextPiece(owner, index);
}

// Grows the store so that place fits, leaving null places in between, and keeps the id from Qt's
// cache for the later deletion.
QAccessibleInterface* MadePieces::keep(std::size_t place, QAccessibleInterface* piece) {
    if (made_.size() <= place) made_.resize(place + 1);
    made_[place] = {piece, QAccessible::registerAccessibleInterface(piece)};
    return piece;
}

// A linear search; a null piece never matches, so it gives -1 even where places are empty.
int MadePieces::place_of(const QAccessibleInterface* piece) const {
    for (std::size_t i = 0; i < made_.size(); ++i)
        if (piece && made_[i].piece == piece) return static_cast<int>(i);
    return -1;
}

// Deletes by id through the cache, never by pointer, and skips places that were never made. For
// example, truncate(2) on five places deletes places 2 to 4 and leaves two.
void MadePieces::truncate(std::size_t size) {
    for (std::size_t i = size; i < made_.size(); ++i)
        if (made_[i].piece) QAccessible::deleteAccessibleInterface(made_[i].id);
    if (size < made_.size()) made_.resize(size);
}

// Words may differ. What must match is the role, the counts of column headers, rows and row
// headers, and the first-column flag, because these fix which cells exist and where they sit.
bool same_shape(const ReadItem& a, const ReadItem& b) {
    return a.role == b.role && a.table.column_headers.size() == b.table.column_headers.size() &&
           a.table.rows.size() == b.table.rows.size() && a.table.row_headers.size() == b.table.row_headers.size() &&
           a.table.first_column_heads_rows == b.table.first_column_heads_rows;
}

// A text piece gets a text-update event with its whole old and new name from offset 0, then a name
// change. A table gets only the name change before its cells are checked.
void announce_piece_changes(QAccessibleInterface* piece, const ReadItem& before, const ReadItem& now) {
    if (before.name != now.name) {
        if (now.role != ReadRole::table) {
            QAccessibleTextUpdateEvent update(piece, 0, words(before.name), words(now.name));
            QAccessible::updateAccessibility(&update);
        }
        send(piece, QAccessible::NameChanged);
    }
    if (before.description != now.description) send(piece, QAccessible::DescriptionChanged);
    // The cast relies on make_reading_piece having made a TablePiece for a table item; same_shape
    // keeps the role unchanged.
    if (now.role == ReadRole::table) static_cast<TablePiece*>(piece)->announce_cells(before.table);
}

}  // namespace climora
