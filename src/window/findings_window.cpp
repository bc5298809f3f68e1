/*
 * Shows text lines in a modal list and gives back the index of the line the user activates. choose
 * clears and refills the list on each call, makes the first row current and reads the current row
 * only when the dialog was accepted.
 */
#include "window/findings_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace climora {

FindingsWindow::FindingsWindow(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("findings"));
    setWindowTitle(QStringLiteral("Check Year"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("The values most likely mistyped. Enter or a double click goes to one."),
                               this);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("findings_list"));
    list_->setAccessibleName(QStringLiteral("Doubtful values"));
    layout->addWidget(list_);
    heading->setBuddy(list_);
    // Activating an item accepts the dialog; Escape falls to QDialog's reject, so choose sees a
    // rejection.
    connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
    resize(640, 360);
}

std::optional<std::size_t> FindingsWindow::choose(const std::vector<std::string>& lines) {
    list_->clear();
    for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
    // On an empty list there is no row 0, so the current row stays -1 and the check below gives
    // nothing.
    list_->setCurrentRow(0);
    list_->setFocus();
    // A rejection or a missing current row gives nullopt; otherwise the row number is the index
    // into lines.
    if (exec() != QDialog::Accepted || list_->currentRow() < 0) return std::nullopt;
    return static_cast<std::size_t>(list_->currentRow());
}

}  // namespace climora
