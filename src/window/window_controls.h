#pragma once
// Small helpers the main window's files share: texts and fonts for Qt, and the toolbar and screen
// buttons by name.
#include <QFont>
#include <QString>
#include <array>
#include <string>

#include "session/tool_tips.h"

class QPushButton;
class QToolButton;

namespace climora {

// The Print and OK buttons of the edit and plot screens, as their pairs hold them.
enum class ScreenButton { print = 0, ok = 1 };

inline QToolButton*& tool_button(std::array<QToolButton*, 8>& buttons, ToolButton name) {
    return buttons[static_cast<std::size_t>(button_index(name))];
}
inline QPushButton*& screen_button(std::array<QPushButton*, 2>& buttons, ScreenButton name) {
    return buttons[static_cast<std::size_t>(name)];
}

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

inline QFont arial(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace climora
