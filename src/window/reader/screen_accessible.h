#pragma once
// The canvas as a screen reader finds it. Everything on the canvas is drawn, so Qt alone offers a reader
// an empty pane; this layer gives the canvas's accessible object the screen's content as children, in
// reading order: the session's reading of the screen (texts and tables, session/screen_reading.h), then
// the controls showing over it. Nothing is built until a reader asks for the canvas's children, and then
// only the pieces it asks for; when the screen changes, what a reader has seen is brought up to date
// and the reader is told.
#include <QAccessibleWidget>
#include <functional>
#include <optional>
#include <vector>

#include "session/screen_reading.h"
#include "window/reader/reading_pieces.h"

namespace climora {

class CanvasWidget;

// What the canvas's accessible object reads from the window.
struct ScreenReader {
    std::function<ScreenReading()> read;
    // The controls on the canvas that are showing, in the order of the screen.
    std::function<std::vector<QWidget*>()> controls;
};

// Runs a call each time a screen reader starts listening (Qt's accessibility turns active), for what is
// kept up to date only while one listens.
class ReaderStartWatch final : public QAccessible::ActivationObserver {
public:
    explicit ReaderStartWatch(std::function<void()> started);
    ~ReaderStartWatch() override;
    ReaderStartWatch(const ReaderStartWatch&) = delete;
    ReaderStartWatch& operator=(const ReaderStartWatch&) = delete;
    void accessibilityActiveChanged(bool active) override;

private:
    std::function<void()> started_;
};

// Qt's factory of accessible objects, for the canvas; installed once by the window.
QAccessibleInterface* canvas_accessible_factory(const QString& class_name, QObject* object);

class CanvasAccessible final : public QAccessibleWidget {
public:
    explicit CanvasAccessible(CanvasWidget* canvas);
    ~CanvasAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The screen may have changed. Pieces a reader has seen read the new content, and it is told what
    // changed: names and texts in place while the screen keeps its shape, else new pieces. When no
    // reader listens any more, the pieces go and nothing is read until one asks again.
    void content_changed();
    // The canvas is being destroyed: from here on there is nothing to read.
    void canvas_gone() { canvas_ = nullptr; }

    // The piece of the reading that child `index` presents.
    const ReadItem& item(std::size_t index) const { return reading().items[index]; }
    QRect canvas_rect() const { return rect(); }

private:
    const ScreenReading& reading() const;
    std::vector<QWidget*> controls() const;
    // Deletes the pieces from place `first` on, telling the reader they are gone.
    void drop_pieces_from(std::size_t first);
    // Tells the reader what changed in the first `kept` pieces, which kept their shapes.
    void announce_changes(const ScreenReading& before, std::size_t kept) const;

    CanvasWidget* canvas_;  // cleared by the canvas as it goes
    mutable std::optional<ScreenReading> reading_;
    mutable MadePieces pieces_;  // one per item of the reading, made when asked for
};

}  // namespace climora
