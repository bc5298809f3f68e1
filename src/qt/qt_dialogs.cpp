/*
 * Builds Qt file dialogs and message boxes from the program's requests and turns their outcomes
 * into paths and answers. Both file methods share make_dialog and run: the dialog is set up, the
 * caller chooses its mode, and it is then run modally and deleted. The result is the first
 * selected file with native separators, or nothing. message maps the icon and the set of buttons
 * onto a QMessageBox and maps its result onto Answer. The recovery offer goes to ask_restore,
 * which uses buttons of its own.
 */
#include "qt/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace climora {
namespace {

// The dialog is made on the heap with the owner as its parent, and run deletes it.
QFileDialog* make_dialog(QWidget* owner, const FileRequest& request) {
    auto* dialog = new QFileDialog(owner, QString::fromStdString(request.title));
    dialog->setNameFilter(QString::fromStdString(request.filter));
    dialog->setDefaultSuffix(QString::fromStdString(request.default_extension));
    // A preset such as "*.ftw" is a pattern, not a name to offer.
    if (!request.preset.empty() && request.preset.find('*') == std::string::npos)
        dialog->selectFile(QString::fromStdString(request.preset));
    // Delete-on-close is off, so the dialog outlives exec and run can read its selection before
    // deleting it.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return dialog;
}

std::optional<std::string> run(QFileDialog* dialog) {
    std::optional<std::string> chosen;
    // A rejected dialog or an empty selection gives nullopt, and only the first selected file
    // counts.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = QDir::toNativeSeparators(dialog->selectedFiles().constFirst()).toStdString();
    // Deleting it here frees it at once rather than leaving it among the owner's children until
    // the owner goes away.
    delete dialog;
    return chosen;
}

// The offer of a recovery copy. Escape and the close button mean Later, which keeps the copy: only a
// deliberate Discard throws typing away.
Answer ask_restore(QMessageBox& box) {
    QPushButton* restore = box.addButton(QObject::tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QObject::tr("&Later"), QMessageBox::RejectRole);
    // Restore is the default button, so Enter restores.
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    // The clicked button decides the answer, because exec's result with custom buttons is not a
    // standard button value.
    if (box.clickedButton() == restore) return Answer::restore;
    if (box.clickedButton() == discard) return Answer::discard;
    return Answer::later;
}

}  // namespace

std::optional<std::string> QtDialogs::open_file(const FileRequest& request) {
    QFileDialog* dialog = make_dialog(owner_, request);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return run(dialog);
}

std::optional<std::string> QtDialogs::save_file(const FileRequest& request) {
    QFileDialog* dialog = make_dialog(owner_, request);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt confirms an overwrite by default; that check is turned off only when the request asks.
    if (!request.confirm_overwrite) dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return run(dialog);
}

Answer QtDialogs::message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) {
    QMessageBox box(owner_);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
        case Icon::question: box.setIcon(QMessageBox::Question); break;
        case Icon::exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icon::critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
        case Buttons::ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::ok_cancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::yes_no_cancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case Buttons::retry_cancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
        // The recovery offer returns here, before the exec below, with its own three buttons.
        case Buttons::restore_discard_later: return ask_restore(box);
    }
    // exec returns the standard button that was pressed.
    switch (box.exec()) {
        case QMessageBox::Ok: return Answer::ok;
        case QMessageBox::Yes: return Answer::yes;
        case QMessageBox::No: return Answer::no;
        case QMessageBox::Retry: return Answer::retry;
        default: return Answer::cancel;  // Cancel, Escape and the close button
    }
}

}  // namespace climora
