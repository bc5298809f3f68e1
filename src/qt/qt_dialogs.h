#pragma once
#include "platform/dialogs.h"

class QWidget;

namespace climora {

// The program's dialogs: Qt's file dialogs and message boxes, owned by the given window.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}
    std::optional<std::string> open_file(const FileRequest& request) override;
    std::optional<std::string> save_file(const FileRequest& request) override;
    Answer message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override;

private:
    QWidget* owner_;
};

}  // namespace climora
