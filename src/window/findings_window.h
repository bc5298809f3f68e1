#pragma once
// The list of a year's doubtful values (View > Check Year): one line a finding, in date order. Enter or a
// double click takes the line and closes the list; Escape closes it without one.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace climora {

class FindingsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit FindingsWindow(QWidget* owner);
    // Shows the lines modally; gives the line taken, or nothing.
    std::optional<std::size_t> choose(const std::vector<std::string>& lines);

private:
    QListWidget* list_ = nullptr;
};

}  // namespace climora
