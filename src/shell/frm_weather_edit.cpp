// The edit screen's controls: the four edit boxes and their keys, the edit bar, a press on the rows, and
// the OK and Print buttons, each turned into a call on the session. Which box shows where is the session's.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <optional>

#include "entry/edit_geometry.h"
#include "entry/field_entry.h"
#include "shell/canvas_widget.h"
#include "shell/frm_weather.h"

namespace climora {
namespace {

// Hands the key presses of the edit boxes to the window before the boxes see them.
class KeyFilter final : public QObject {
public:
    KeyFilter(std::function<bool(QObject*, QKeyEvent*)> on_key, QObject* parent)
        : QObject(parent), on_key_(std::move(on_key)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::KeyPress && on_key_(watched, static_cast<QKeyEvent*>(event));
    }

private:
    std::function<bool(QObject*, QKeyEvent*)> on_key_;
};

std::optional<EditKey> navigation_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    switch (event.key()) {
        case Qt::Key_Tab: return plain ? std::optional(EditKey::tab) : std::nullopt;
        case Qt::Key_Backtab: return mods == Qt::ShiftModifier ? std::optional(EditKey::shift_tab) : std::nullopt;
        case Qt::Key_Return:
        case Qt::Key_Enter: return plain ? std::optional(EditKey::enter) : std::nullopt;
        case Qt::Key_Down: return plain ? std::optional(EditKey::down) : std::nullopt;
        case Qt::Key_Up: return plain ? std::optional(EditKey::up) : std::nullopt;
        case Qt::Key_PageDown: return plain ? std::optional(EditKey::page_down) : std::nullopt;
        case Qt::Key_PageUp: return plain ? std::optional(EditKey::page_up) : std::nullopt;
        default: return std::nullopt;
    }
}

// Ctrl+Z takes back the last stored change of a cell; Ctrl+Shift+Z and Ctrl+Y put it again.
std::optional<HistoryKey> history_key(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Z && mods == Qt::ControlModifier) return HistoryKey::undo;
    if (event.key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return HistoryKey::redo;
    if (event.key() == Qt::Key_Y && mods == Qt::ControlModifier) return HistoryKey::redo;
    return std::nullopt;
}

bool is_typed_character(QChar c) { return c.unicode() >= 32 && c.unicode() != 127; }

// The characters of a text that a field takes, no more than `room` of them.
QString filtered_for_field(const QString& text, int field, int room) {
    QString out;
    for (const QChar c : text) {
        if (static_cast<int>(out.size()) >= room) break;
        if (is_typed_character(c) && field_accepts(field, c.unicode())) out += c;
    }
    return out;
}

// How many more characters the box takes by typing, counting a selection as replaced.
int typing_room(const QLineEdit& box, int field) {
    return field_typing_limit(field) - static_cast<int>(box.text().size() - box.selectedText().size());
}

// Whether a typed key must not reach the box: a character the field does not take, or one too many.
bool refuse_typed_key(QLineEdit& box, int field, const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        box.insert(filtered_for_field(QGuiApplication::clipboard()->text(), field, typing_room(box, field)));
        return true;
    }
    const QString typed = event.text();
    if (typed.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (const QChar c : typed) {
        if (!is_typed_character(c)) continue;  // Backspace, Delete and the like edit as usual
        if (!field_accepts(field, c.unicode()) || typing_room(box, field) < 1) return true;
    }
    return false;
}

}  // namespace

void frmWeather::wire_edit_screen() {
    auto* filter = new KeyFilter(
        [this](QObject* watched, QKeyEvent* event) {
            if (const std::optional<HistoryKey> key = history_key(*event)) {
                apply(session_.edit_history_key(*key));
                return true;
            }
            if (const std::optional<EditKey> key = navigation_key(*event)) {
                apply(session_.edit_key(*key));
                return true;
            }
            // Tab with Ctrl or Alt does nothing: the focus stays in the box.
            if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return true;
            return refuse_typed_key(*static_cast<QLineEdit*>(watched), session_.edit().edit_field, *event);
        },
        this);
    for (QLineEdit* box : edit_text) {
        box->installEventFilter(filter);
        // Typed text passes the field's filter; a drop or the context menu's paste would go around it.
        box->setAcceptDrops(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            if (box->isVisible()) apply(session_.type_in_edit_box(text.toStdString()));
        });
    }
    connect(edit_scroll, &QScrollBar::valueChanged, this, [this](int day) { apply(session_.scroll_edit_rows(day)); });
    canvas_widget_->on_mouse_press = [this](int button, bool, double x, double y) {
        apply(session_.press_on_canvas(button, x, y));
    };
    connect(screen_button(edit_done, ScreenButton::ok), &QPushButton::clicked, this,
            [this] { apply(session_.leave_edit_screen()); });
    connect(screen_button(edit_done, ScreenButton::print), &QPushButton::clicked, this,
            [this] { apply(session_.print_weather_log()); });
}

void frmWeather::show_edit_box() {
    if (session_.shell().screen_mode != ScreenMode::edit) return;
    const EditBoxPlace place = session_.edit_box();
    QLineEdit* box = edit_text[static_cast<std::size_t>(place.field - 1)];
    const FieldColumn& cell = edit_columns[static_cast<std::size_t>(place.field)];
    box->setGeometry(canvas_widget_->to_pixels(cell.left, place.top, cell.right - cell.left, edit_row_height));
    const QString text = qs(place.text);
    // A value read from a file may be longer than a field takes when typed: it is shown whole.
    box->setMaxLength(std::max<int>(field_typing_limit(place.field), static_cast<int>(text.size())));
    box->setText(text);
    box->show();
    box->setFocus();
    for (QLineEdit* other : edit_text)
        if (other != box) other->hide();
}

}  // namespace climora
