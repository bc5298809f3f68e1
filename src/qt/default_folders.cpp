/*
 * Builds the program's folders from the running application's folder: the settings file path, the
 * help page resource, and the recovery folder taken from XDG_STATE_HOME and HOME.
 */
#include "qt/default_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "files/recovery_copy.h"

namespace climora {

AppFolders default_folders() {
    const QString program_dir = QCoreApplication::applicationDirPath();
    QString settings_dir = program_dir;
    if (!settings_beside_program(program_dir.toStdString(), QFileInfo(program_dir).isWritable())) {
        settings_dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Creates the configuration folder so that the settings file can be written there later.
        QDir().mkpath(settings_dir);
    }
    const std::string recovery_dir = recovery_folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    // An empty recovery folder sends no_recovery_folder along as the last field; otherwise that
    // field is an empty string.
    return {program_dir.toStdString(),
            (settings_dir + QLatin1Char('/') + QLatin1String(settings_file_name)).toStdString(), help_page_resource,
            recovery_dir, recovery_dir.empty() ? no_recovery_folder : ""};
}

}  // namespace climora
