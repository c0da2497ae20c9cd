/*
 * Joins Qt's writable generic data location with the application name; the folder is not created
 * here.
 */
#include "common/shell/DataFolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace shell {

std::filesystem::path UserDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(base.toStdString()) /
           QCoreApplication::applicationName().toStdString();
}

}  // namespace shell
