# Precompiled headers. Parsing the standard library's, GoogleTest's and Qt's headers takes half the time
# of compiling one of our sources (more in the window and its tests), so each group of targets parses
# them once per build: the group's first target makes the header, the others reuse it. A group holds
# targets of one kind (libraries, or programs), so the flags a precompiled header must share with its
# users are the same within one build.

set(climora_pch_standard
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <optional>
  <sstream> <string> <string_view> <utility> <variant> <vector>)
set(climora_pch_gui ${climora_pch_standard}
  <QDir> <QFileInfo> <QFont> <QFontMetricsF> <QImage> <QPainter> <QString>)
set(climora_pch_widgets ${climora_pch_gui}
  <QApplication> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent> <QPushButton> <QScrollBar>
  <QTimer> <QToolButton> <QWidget>)

# The groups and the headers each precompiles.
set(climora_pch_group_core ${climora_pch_standard})
set(climora_pch_group_gui ${climora_pch_gui})
set(climora_pch_group_widgets ${climora_pch_widgets})
set(climora_pch_group_logic_tests ${climora_pch_standard} <gtest/gtest.h>)
set(climora_pch_group_gui_tests ${climora_pch_gui} <gtest/gtest.h>)
set(climora_pch_group_command_tests ${climora_pch_gui} <QProcess> <gtest/gtest.h>)
set(climora_pch_group_window_tests ${climora_pch_widgets} <QTest> <gtest/gtest.h>)
set(climora_pch_group_benchmarks ${climora_pch_widgets} <benchmark/benchmark.h>)

# Compiles TARGET with the precompiled headers of GROUP: the first target named for a group makes them, so
# it must be one that links none of the others, and without a definition of its own that the others lack
# (the compiler refuses such headers, which -Werror=invalid-pch makes an error, not a slow build).
function(climora_precompile target group)
  get_property(maker GLOBAL PROPERTY climora_pch_maker_${group})
  if(maker)
    target_precompile_headers(${target} REUSE_FROM ${maker})
  else()
    target_precompile_headers(${target} PRIVATE ${climora_pch_group_${group}})
    set_property(GLOBAL PROPERTY climora_pch_maker_${group} ${target})
  endif()
endfunction()
