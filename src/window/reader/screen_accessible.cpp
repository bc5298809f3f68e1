#include "window/reader/screen_accessible.h"

#include <algorithm>

#include "window/canvas_widget.h"
#include "window/reader/reading_pieces.h"

namespace climora {

ReaderStartWatch::ReaderStartWatch(std::function<void()> started) : started_(std::move(started)) {
    QAccessible::installActivationObserver(this);
}

ReaderStartWatch::~ReaderStartWatch() { QAccessible::removeActivationObserver(this); }

void ReaderStartWatch::accessibilityActiveChanged(bool active) {
    if (active) started_();
}

QAccessibleInterface* canvas_accessible_factory(const QString&, QObject* object) {
    if (auto* canvas = qobject_cast<CanvasWidget*>(object)) return new CanvasAccessible(canvas);
    // The panel of picture buttons along the top of the canvas is a toolbar to a reader, not a bare pane.
    if (object->isWidgetType() && object->objectName() == QLatin1String("Toolbar") &&
        qobject_cast<CanvasWidget*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::ToolBar);
    return nullptr;
}

CanvasAccessible::CanvasAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Pane), canvas_(canvas) {
    canvas->set_accessible(this);
}

CanvasAccessible::~CanvasAccessible() {
    pieces_.truncate(0);
    // The canvas goes first when the window closes; then it has nothing left to tell.
    if (canvas_) canvas_->set_accessible(nullptr);
}

const ScreenReading& CanvasAccessible::reading() const {
    if (!reading_) reading_ = canvas_ ? canvas_->reader.read() : ScreenReading{};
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
    return static_cast<int>(reading().items.size() + controls().size());
}

QAccessibleInterface* CanvasAccessible::child(int index) const {
    const std::size_t items = reading().items.size();
    if (index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at < items) {
        if (QAccessibleInterface* piece = pieces_.at(at)) return piece;
        return pieces_.keep(at, make_reading_piece(*this, at));
    }
    const std::vector<QWidget*> shown = controls();
    return at - items < shown.size() ? QAccessible::queryAccessibleInterface(shown[at - items]) : nullptr;
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    const std::size_t items = reading().items.size();
    if (const int piece = pieces_.place_of(child); piece >= 0) return piece;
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

void CanvasAccessible::drop_pieces_from(std::size_t first) {
    for (std::size_t i = first; i < pieces_.size(); ++i) {
        if (QAccessibleInterface* piece = pieces_.at(i)) {
            QAccessibleEvent gone(piece, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
        }
    }
    pieces_.truncate(first);
}

void CanvasAccessible::content_changed() {
    // Nothing was read yet: the next reader's question reads the screen as it is then.
    if (!reading_ || !canvas_) return;
    if (!QAccessible::isActive()) {
        pieces_.truncate(0);
        reading_.reset();
        return;
    }
    ScreenReading next = canvas_->reader.read();
    // On the same screen, the pieces keep their places up to the first that changes its shape (a finding
    // line that comes or goes, a table that gains the compare year's columns), so a reader inside a table
    // stays there; another screen has pieces of its own.
    const std::vector<ReadItem>& was = reading_->items;
    std::size_t kept = 0;
    if (next.name == reading_->name)
        while (kept < was.size() && kept < next.items.size() && same_shape(was[kept], next.items[kept])) ++kept;
    // The pieces that go, go while they still read what they were made for.
    drop_pieces_from(kept);
    const ScreenReading before = std::exchange(*reading_, std::move(next));
    announce_changes(before, kept);
    for (std::size_t i = kept; i < reading_->items.size(); ++i) {
        QAccessibleEvent made(child(static_cast<int>(i)), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
    if (before.name != reading_->name) {
        QAccessibleEvent renamed(canvas_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void CanvasAccessible::announce_changes(const ScreenReading& before, std::size_t kept) const {
    for (std::size_t i = 0; i < kept && i < pieces_.size(); ++i)
        if (pieces_.at(i) && !(before.items[i] == reading_->items[i]))
            announce_piece_changes(pieces_.at(i), before.items[i], reading_->items[i]);
}

}  // namespace climora
