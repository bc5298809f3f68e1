#pragma once
// The small modal window offered by the Compare buttons while a compare year is loaded: load another
// compare file, remove the one loaded, or cancel.
#include <QDialog>

#include "session/program_windows.h"

class QPushButton;

namespace climora {

class CompareWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CompareWindow(QWidget* owner);

    // Shows the window modally and gives back the choice.
    CompareChoice ask();
    CompareChoice compare_choice() const { return choice_; }
    void set_remove_enabled(bool on);
    // Escape and closing the window: Cancel.
    void reject() override;

private:
    void choose(CompareChoice choice);

    CompareChoice choice_ = CompareChoice::cancel;
    QPushButton* n_compare = nullptr;
    QPushButton* r_compare = nullptr;
    QPushButton* c_compare = nullptr;
};

}  // namespace climora
