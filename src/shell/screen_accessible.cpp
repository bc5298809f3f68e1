/*
 * Gives a CanvasWidget an accessible object for screen readers: the items of the canvas's reading
 * appear as child pieces, followed by the canvas's controls. The reading is read lazily on the
 * first question and cached, with one piece slot per item, and child makes each piece only when it
 * is first asked for. On content_changed the reading is read again and compared with the old one.
 * If every item keeps its shape, the pieces stay and only their changed words are announced;
 * otherwise all pieces are dropped and remade.
 */
#include "shell/screen_accessible.h"

#include <algorithm>

#include "shell/canvas_widget.h"
#include "shell/reading_pieces.h"

namespace climora {

// Only a CanvasWidget gets an object here; null for anything else leaves the object to Qt's other
// factories.
QAccessibleInterface* canvas_accessible_factory(const QString&, QObject* object) {
    if (auto* canvas = qobject_cast<CanvasWidget*>(object)) return new CanvasAccessible(canvas);
    return nullptr;
}

CanvasAccessible::CanvasAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Pane), canvas_(canvas) {
    canvas->set_accessible(this);
}

CanvasAccessible::~CanvasAccessible() {
    // The pieces are deleted without announcing, since this object is itself being destroyed.
    drop_pieces(false);
    // The canvas goes first when the window closes; then it has nothing left to tell.
    if (canvas_) canvas_->set_accessible(nullptr);
}

const ScreenReading& CanvasAccessible::reading() const {
    // The reading is read once and then kept until content_changed; with no canvas it is empty.
    // The resize keeps pieces already made and adds null slots for new items.
    if (!reading_) reading_ = canvas_ ? canvas_->reader.read() : ScreenReading{};
    pieces_.resize(reading_->items.size(), nullptr);
    return *reading_;
}

std::vector<QWidget*> CanvasAccessible::controls() const {
    if (!canvas_ || !canvas_->reader.controls) return {};
    return canvas_->reader.controls();
}

QString CanvasAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QString::fromStdString(reading().name);
    return QAccessibleWidget::text(t);
}

int CanvasAccessible::childCount() const {
    // Children are the reading's items first, then the controls; child and indexOfChild use the
    // same order.
    return static_cast<int>(reading().items.size() + controls().size());
}

QAccessibleInterface* CanvasAccessible::child(int index) const {
    const std::size_t items = reading().items.size();
    if (index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at < items) {
        // A piece is made on first request and kept in its slot.
        if (!pieces_[at]) pieces_[at] = make_reading_piece(*this, at);
        return pieces_[at];
    }
    const std::vector<QWidget*> shown = controls();
    // Indexes past the items name controls: with 3 items, index 4 is the second control.
    return at - items < shown.size() ? QAccessible::queryAccessibleInterface(shown[at - items]) : nullptr;
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    const std::size_t items = reading().items.size();
    const auto piece = std::find(pieces_.begin(), pieces_.end(), child);
    // Pieces are found by pointer among those already made; controls are matched by their widget.
    if (piece != pieces_.end()) return static_cast<int>(piece - pieces_.begin());
    const std::vector<QWidget*> shown = controls();
    const auto control = std::find(shown.begin(), shown.end(), child->object());
    return control == shown.end() ? -1 : static_cast<int>(items + static_cast<std::size_t>(control - shown.begin()));
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const {
    // The pieces stand for the whole canvas; a point names a control or nothing.
    for (QWidget* control : controls()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (iface && iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
}

void CanvasAccessible::drop_pieces(bool announce) {
    for (QAccessibleInterface*& piece : pieces_) {
        if (!piece) continue;
        if (announce) {
            // The destroyed event is sent while the piece still exists.
            QAccessibleEvent gone(piece, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
        // Qt's cache owns the piece, so it is deleted through its unique id.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(piece));
        piece = nullptr;
    }
    pieces_.clear();
}

void CanvasAccessible::content_changed() {
    // Nothing was read yet: the next reader's question reads the screen as it is then.
    if (!reading_ || !canvas_) return;
    // The old reading is moved out and kept as before, for the comparison.
    ScreenReading before = std::exchange(*reading_, canvas_->reader.read());
    const bool listened = QAccessible::isActive();
    const std::vector<ReadItem>& now = reading_->items;
    // Same count and each item the same shape, pair by pair.
    const bool same = before.items.size() == now.size() &&
                      std::equal(now.begin(), now.end(), before.items.begin(), same_shape);
    if (same) {
        if (listened) announce_changes(before);
    } else {
        drop_pieces(listened);
        // The slots are refilled empty, so pieces are made afresh on demand.
        pieces_.resize(now.size(), nullptr);
        if (listened)
            for (int i = 0; i < static_cast<int>(now.size()); ++i) {
                // child(i) makes each piece, so the creation event carries a real object.
                QAccessibleEvent made(child(i), QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&made);
            }
    }
    // The canvas's own name is announced only when the reading's name differs.
    if (listened && before.name != reading_->name) {
        QAccessibleEvent renamed(canvas_.data(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

// Only pieces already made are told, and only for items that differ. This runs only when the
// counts matched, so pieces_ and both readings have the same length.
void CanvasAccessible::announce_changes(const ScreenReading& before) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i] && !(before.items[i] == reading_->items[i]))
            announce_piece_changes(pieces_[i], before.items[i], reading_->items[i]);
}

}  // namespace climora
