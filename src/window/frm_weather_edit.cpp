// The edit screen's controls: the four edit boxes and their keys, the edit bar, a press on the rows, and
// the OK and Print buttons, each turned into a call on the session. Which box shows where is the session's.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <optional>

#include "entry/edit_geometry.h"
#include "entry/field_entry.h"
#include "window/canvas_widget.h"
#include "window/frm_weather.h"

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
QString filtered_for_field(const QString& text, Field field, int room) {
    QString out;
    for (const QChar c : text) {
        if (static_cast<int>(out.size()) >= room) break;
        if (is_typed_character(c) && field_accepts(field, c.unicode())) out += c;
    }
    return out;
}

// How many more characters the box takes by typing, counting a selection as replaced.
int typing_room(const QLineEdit& box, Field field) {
    return field_typing_limit(field) - static_cast<int>(box.text().size() - box.selectedText().size());
}

int refused_characters(const QString& text, Field field) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [field](QChar c) {
        return !is_typed_character(c) || !field_accepts(field, c.unicode());
    }));
}

// Every way text can enter a box passes here: keys with any modifier held, an input method, a paste, the
// middle button's paste of the selection. A change may not bring in a character the field does not take,
// nor make the box longer than a field takes by typing; a longer or odder value read from a file stays
// as it is, and may be shortened.
class FieldValidator final : public QValidator {
public:
    // The box asks while its text already holds the change, so the text before it is kept here: every
    // text the box took, set by the program (which is never validated) or accepted.
    FieldValidator(QLineEdit& box, Field field) : QValidator(&box), field_(field), before_(box.text()) {
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }
    State validate(QString& input, int&) const override {
        if (refused_characters(input, field_) > refused_characters(before_, field_)) return Invalid;
        if (input.size() > before_.size() && input.size() > field_typing_limit(field_)) return Invalid;
        return Acceptable;
    }

private:
    Field field_;
    QString before_;
};

// A paste keeps what the field takes of the clipboard, as much as there is room for.
bool paste_filtered(QLineEdit& box, Field field, const QKeyEvent& event) {
    if (!event.matches(QKeySequence::Paste)) return false;
    box.insert(filtered_for_field(QGuiApplication::clipboard()->text(), field, typing_room(box, field)));
    return true;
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
            return paste_filtered(*static_cast<QLineEdit*>(watched), session_.edit().edit_field, *event);
        },
        this);
    for (const Field field : all_fields) {
        QLineEdit* box = edit_text[field_index(field)];
        box->setValidator(new FieldValidator(*box, field));
        box->installEventFilter(filter);
        // Typed text passes the field's filter; a drop or the context menu's paste would go around it.
        box->setAcceptDrops(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            if (box->isVisible()) apply(session_.type_in_edit_box(text.toStdString()));
        });
    }
    connect(edit_scroll, &QScrollBar::valueChanged, this, [this](int day) { apply(session_.scroll_edit_rows(day)); });
    canvas_widget_->on_mouse_press = [this](MouseButton button, bool, double x, double y) {
        apply(session_.press_on_canvas(button, x, y));
    };
    connect(screen_button(edit_done, ScreenButton::ok), &QPushButton::clicked, this,
            [this] { apply(session_.leave_edit_screen()); });
    connect(screen_button(edit_done, ScreenButton::print), &QPushButton::clicked, this,
            [this] { apply(session_.print_weather_log()); });
    // The menus are hidden on the edit screen; Check Year's key works there all the same, while the screen
    // (and so its OK button) is up.
    auto* check = new QShortcut(QKeySequence(Qt::Key_F7), screen_button(edit_done, ScreenButton::ok));
    connect(check, &QShortcut::activated, this, [this] { check_year(); });
}

void frmWeather::show_edit_box() {
    if (session_.shell().screen_mode != ScreenMode::edit) return;
    const EditBoxPlace place = session_.edit_box();
    QLineEdit* box = edit_text[field_index(place.field)];
    const bool had_focus = box->hasFocus();
    const FieldColumn& cell = column_of(place.field);
    box->setGeometry(canvas_widget_->to_pixels(cell.left, place.top, cell.right - cell.left, edit_row_height));
    const QString text = qs(place.text);
    // A value read from a file may be longer than a field takes when typed: it is shown whole.
    box->setMaxLength(std::max<int>(field_typing_limit(place.field), static_cast<int>(text.size())));
    name_moving_controls();
    box->setText(text);
    box->show();
    box->setFocus();
    // Typing replaces what a box shows when a move brought it there, as in a spreadsheet; Home, End and
    // the arrows still move within the text.
    box->selectAll();
    for (QLineEdit* other : edit_text)
        if (other != box) other->hide();
    if (had_focus) announce_focus_kept(box);
}

}  // namespace climora
