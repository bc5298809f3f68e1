#pragma once
// File dialogs and message boxes, behind one interface so the program's prompts can be answered by a
// script in tests ("answer Yes, then choose this path").
#include <optional>
#include <string>

namespace climora {

// restore_discard_later: the offer of a recovery copy, Restore being the default button.
enum class Buttons { ok, ok_cancel, yes_no_cancel, retry_cancel, restore_discard_later };
enum class Icon { question, exclamation, critical, information };
enum class Answer { ok, cancel, yes, no, retry, restore, discard, later };

struct FileRequest {
    std::string title;
    std::string filter;         // e.g. "Weather Files (*.ftw)"
    std::string preset;         // file name offered at first, e.g. "*.ftw" or "NEW.ftw"
    std::string default_extension;  // without the dot; added when the user types a name without one
    bool confirm_overwrite = false;
    bool existing_folder_only = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen full path, or nothing when the user cancelled.
    virtual std::optional<std::string> open_file(const FileRequest& request) = 0;
    virtual std::optional<std::string> save_file(const FileRequest& request) = 0;
    virtual Answer message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) = 0;
};

}  // namespace climora
