// The program's file dialogs themselves, answered as a user would type into them: a name typed without
// its extension finds the weather file, when opening a year as when loading a compare year.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "qt/qt_dialogs.h"
#include "session/file_requests.h"

namespace climora {
namespace {

// Types a name into the dialog that shows next and presses Enter, as a user would. A dialog that does
// not take the name (it says "File not found") is then left with Escape, so the test ends either way.
void type_into_next_dialog(const QString& name) {
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(line, nullptr);
        line->setText(name);
        QTimer::singleShot(0, [dialog = QPointer<QFileDialog>(dialog)] {
            if (auto* refusal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) refusal->reject();
            if (dialog && dialog->isVisible()) dialog->reject();
        });
        QTest::keyClick(line, Qt::Key_Return);
    });
}

TEST(FileDialogs, ANameTypedWithoutItsExtensionFindsTheWeatherFile) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("s13.ftw")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QtDialogs dialogs(nullptr);
    for (const FileRequest& request : {open_weather_request, load_compare_request}) {
        SCOPED_TRACE(request.title);
        type_into_next_dialog(dir.filePath(QStringLiteral("s13")));
        const std::optional<std::string> chosen = dialogs.open_file(request);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, dir.filePath(QStringLiteral("s13.ftw")).toStdString());
    }
}

}  // namespace
}  // namespace climora
