#pragma once
// Dialogs answered by a script: each message box takes the next scripted answer, each file dialog the
// next scripted path (nothing = the user cancelled). Everything shown is recorded for the test to check.
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace climora::test {

struct ShownMessage {
    std::string text, title;
    Icon icon;
    Buttons buttons;
};

class ScriptedDialogs final : public Dialogs {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> paths;
    std::vector<ShownMessage> messages;
    std::vector<FileRequest> file_requests;

    std::optional<std::string> open_file(const FileRequest& request) override { return next_path(request); }
    std::optional<std::string> save_file(const FileRequest& request) override { return next_path(request); }
    Answer message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) override {
        messages.push_back({text, title, icon, buttons});
        if (answers.empty()) throw std::logic_error("unexpected message box: " + title + ": " + text);
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }

private:
    std::optional<std::string> next_path(const FileRequest& request) {
        file_requests.push_back(request);
        if (paths.empty()) throw std::logic_error("unexpected file dialog: " + request.title);
        auto p = paths.front();
        paths.pop_front();
        return p;
    }
};

}  // namespace climora::test
