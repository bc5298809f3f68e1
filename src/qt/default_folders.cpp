#include "qt/default_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace climora {

AppFolders default_folders() {
    const QString program_dir = QCoreApplication::applicationDirPath();
    QString settings_dir = program_dir;
    if (!settings_beside_program(program_dir.toStdString(), QFileInfo(program_dir).isWritable())) {
        settings_dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(settings_dir);
    }
    return {program_dir.toStdString(),
            (settings_dir + QLatin1Char('/') + QLatin1String(settings_file_name)).toStdString(),
            help_page_resource};
}

}  // namespace climora
