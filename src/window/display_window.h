#pragma once
// The small modal window of the Display button: four option buttons for the length of the weather
// plots' period and OK. A click on an option takes effect at once; there is no cancel, the window is
// left only through OK.
#include <QDialog>
#include <array>
#include <functional>

#include "plots/period_stats.h"

class QPushButton;
class QRadioButton;

namespace climora {

class DisplayWindow final : public QDialog {
    Q_OBJECT
public:
    // period: the display period whose option is selected when the window opens.
    DisplayWindow(QWidget* owner, DisplayPeriod period);

    // Shows the window modally, centred on the screen, until OK; choose is called with every option the
    // user clicks.
    void ask(const std::function<void(DisplayPeriod)>& choose);
    // Escape does not leave the window: there is no cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QRadioButton*, 4> pnew{};
    QPushButton* dok = nullptr;
    std::function<void(DisplayPeriod)> choose_;
};

}  // namespace climora
