// The yardstick of start-up: the least a Qt program with a main window shows, a QMainWindow with one
// menu, ended after its first painted frame exactly as climora is (CLIMORA_EXIT_AFTER_FIRST_FRAME).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "qt/first_frame_exit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    climora::exit_after_first_frame_if_asked();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    // The size climora takes, so both fill as many pixels.
    window.resize(QGuiApplication::primaryScreen()->size() * 0.9);
    window.show();
    return app.exec();
}
