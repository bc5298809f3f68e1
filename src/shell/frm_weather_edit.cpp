// The edit screen's window side: the Edit command, the four edit boxes and their keys, the edit scroll
// bar, mouse picking on the rows, and the OK and Print buttons. What is drawn and where the current cell
// moves is decided by the routines of the entry folder; this file wires them to the controls.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <optional>

#include "entry/edit_geometry.h"
#include "entry/edit_navigation.h"
#include "entry/edit_screen.h"
#include "entry/field_entry.h"
#include "entry/log_printout.h"
#include "shell/canvas_widget.h"
#include "shell/frm_weather.h"

namespace climora {
namespace {

QLineEdit* box_of(const std::array<QLineEdit*, 4>& boxes, int field) {
    return boxes[static_cast<std::size_t>(field - 1)];
}

// The real boxes, placed in canvas units. A hide goes through the window, which asks for a repaint
// when a control over the canvas disappears.
class WindowEditBoxes final : public EditBoxes {
public:
    WindowEditBoxes(const std::array<QLineEdit*, 4>& boxes, const CanvasWidget& canvas,
                    std::function<void(QWidget*)> hide)
        : boxes_(boxes), canvas_(canvas), hide_(std::move(hide)) {}

    void load(int field, double top, const std::string& text) override {
        QLineEdit* box = box_of(boxes_, field);
        const FieldColumn& cell = edit_columns[static_cast<std::size_t>(field)];
        box->setGeometry(canvas_.to_pixels(cell.left, top, cell.right - cell.left, edit_row_height));
        const QString value = QString::fromStdString(text);
        // A value read from a file may be longer than a field takes when typed: it is shown whole.
        box->setMaxLength(std::max<int>(field_typing_limit(field), static_cast<int>(value.size())));
        box->setText(value);
    }
    void show_and_focus(int field) override {
        QLineEdit* box = box_of(boxes_, field);
        box->show();
        box->setFocus();
    }
    void hide(int field) override { hide_(box_of(boxes_, field)); }

private:
    const std::array<QLineEdit*, 4>& boxes_;
    const CanvasWidget& canvas_;
    std::function<void(QWidget*)> hide_;
};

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

}  // namespace

void frmWeather::wire_edit_screen() {
    edit_boxes_ = std::make_unique<WindowEditBoxes>(edit_text, *canvas_widget_, [this](QWidget* w) { hide_control(w); });
    auto* filter = new KeyFilter(
        [this](QObject* watched, QKeyEvent* event) {
            return edit_box_undo_keys(event) || edit_box_key_down(event) || edit_box_typed_key(static_cast<QLineEdit*>(watched), event);
        },
        this);
    for (QLineEdit* box : edit_text) {
        box->installEventFilter(filter);
        // Typed text passes the field's filter; a drop or the context menu's paste would go around it.
        box->setAcceptDrops(false);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(edit_scroll, &QScrollBar::valueChanged, this, [this](int value) { scroll_edit_rows(value); });
    canvas_widget_->on_mouse_press = [this](int button, bool shift, double x, double y) {
        click_edit_canvas(button, shift, x, y);
    };
}

void frmWeather::command_edit() {
    // Entering the edit screen counts as a change.
    year_.is_saved = false;
    year_.set_year(year_.file_year);
    open_edit_window(edit_, year_, startup_.today_jd);
    edit_done[1]->show();
    edit_done[0]->show();
    edit_.rows_frozen = true;
    {
        // A bar still holding day 366 of a leap year would clamp to the new maximum and report that day
        // as a move; the window is already placed, so only the move to the current day may be reported.
        const QSignalBlocker quiet(edit_scroll);
        edit_scroll->setMaximum(year_.day_count);
    }
    edit_scroll->setValue(edit_.edit_day);
    edit_scroll->show();
    shell_.paint_armed = true;
    edit_.rows_frozen = false;
    fill_edit_box(edit_, year_, *edit_boxes_);
    QLineEdit* box = box_of(edit_text, edit_.edit_field);
    box->show();
    box->setFocus();
}

void frmWeather::paint_edit_screen_now() {
    // A full repaint loads the box anew from the year: what is being typed is stored first, so a
    // window brought back from the taskbar keeps it.
    if (box_of(edit_text, edit_.edit_field)->isVisible()) store_edit_box();
    paint_edit_screen(canvas(), edit_, year_, *edit_boxes_, startup_.base_font_size);
}

void frmWeather::store_typing_before_exit() {
    if (shell_.screen_mode != ScreenMode::edit) return;
    edit_.commit_pending = false;
    store_edit_box();
    edit_.commit_pending = true;
}

void frmWeather::redraw_edit_rows() {
    draw_edit_rows(canvas(), edit_, year_, *edit_boxes_, startup_.base_font_size);
    canvas_widget_->update();
}

void frmWeather::store_edit_box() {
    const std::string text = box_of(edit_text, edit_.edit_field)->text().toStdString();
    const CellValue before = cell_value(year_, edit_.edit_field, edit_.edit_day);
    commit_field(canvas(), edit_, year_, text, startup_.base_font_size);
    edit_history_.record(edit_.edit_day, edit_.edit_field, before, cell_value(year_, edit_.edit_field, edit_.edit_day));
    canvas_widget_->update();
}

bool frmWeather::edit_box_key_down(QKeyEvent* event) {
    const std::optional<EditKey> key = navigation_key(*event);
    if (!key) {
        // Tab with Ctrl or Alt does nothing: the focus stays in the box.
        return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    }
    edit_.commit_pending = false;
    store_edit_box();
    const int field_before = edit_.edit_field;
    const int value = edit_scroll->value();
    const int wanted = apply_edit_key(edit_, *key, value, edit_scroll->maximum());
    if (wanted != value) {
        edit_scroll->setValue(wanted);
    } else if (edit_.edit_field != field_before) {
        // Another field of the same day: redrawn as a scroll to the same day would be.
        scroll_edit_rows(value);
    }
    edit_.commit_pending = true;
    return true;
}

bool frmWeather::edit_box_typed_key(QLineEdit* box, QKeyEvent* event) {
    const int field = edit_.edit_field;
    if (event->matches(QKeySequence::Paste)) {
        box->insert(filtered_for_field(QGuiApplication::clipboard()->text(), field, typing_room(*box, field)));
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (const QChar c : typed) {
        if (!is_typed_character(c)) continue;  // Backspace, Delete and the like edit as usual
        if (!field_accepts(field, c.unicode()) || typing_room(*box, field) < 1) return true;
    }
    return false;
}

void frmWeather::scroll_edit_rows(int value) {
    shell_.paint_armed = false;
    if (edit_.commit_pending && !edit_.rows_frozen) store_edit_box();
    edit_.commit_pending = true;
    place_edit_window(edit_, year_, value);
    redraw_edit_rows();
}

void frmWeather::click_edit_canvas(int button, bool, double x, double y) {
    if (shell_.screen_mode != ScreenMode::edit) return;
    shell_.paint_armed = false;
    if (button != 1) return;
    edit_.commit_pending = false;
    store_edit_box();
    if (const std::optional<EditPick> pick = pick_edit_cell(edit_, x, y)) {
        edit_.edit_field = pick->field;
        if (pick->row == edit_.edit_row) {
            scroll_edit_rows(edit_scroll->value());
        } else {
            // The window stays: the day in the picked row becomes the current one.
            edit_.edit_row = pick->row;
            edit_scroll->setValue(edit_.edit_top_day + pick->row - 1);
        }
    }
    edit_.commit_pending = true;
}

void frmWeather::print_or_leave_edit(int index) {
    // Both buttons store what is being typed before anything else. Like every handler that stores the
    // box itself, they set the flag again afterwards, so no later path finds it clear with a box open.
    edit_.commit_pending = false;
    store_edit_box();
    edit_.commit_pending = true;
    if (index == 0) {
        print_weather_log();
        return;
    }
    for (QLineEdit* box : edit_text) hide_control(box);
    hide_control(edit_scroll);
    hide_control(edit_done[0]);
    hide_control(edit_done[1]);
    clear_canvas();
    shell_.paint_armed = true;
    restore_menus();
}

void frmWeather::print_weather_log() {
    print_document("Climora weather log " + year_.file_name, lines_printout(weather_log_lines(year_)),
                   "The weather log could not be printed.");
    // Typing goes on in the same box without a click.
    box_of(edit_text, edit_.edit_field)->setFocus();
}

}  // namespace climora
