#include "qt/default_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace climora {
namespace {

QString find_help_page(const QString& program_dir) {
    const QStringList candidates{
        program_dir + QStringLiteral("/climora-help.html"),
        program_dir + QStringLiteral("/../share/climora/climora-help.html"),
        program_dir + QStringLiteral("/resources/climora-help.html"),
    };
    for (const QString& path : candidates)
        if (QFileInfo::exists(path)) return QDir::cleanPath(path);
    return candidates.front();
}

}  // namespace

AppFolders default_folders() {
    const QString program_dir = QCoreApplication::applicationDirPath();
    QString settings_dir = program_dir;
    if (!QFileInfo(program_dir).isWritable()) {
        settings_dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(settings_dir);
    }
    return {program_dir.toStdString(),
            (settings_dir + QLatin1Char('/') + QLatin1String(settings_file_name)).toStdString(),
            find_help_page(program_dir).toStdString()};
}

}  // namespace climora
