#include "common/shell/DataFolder.h"

#include <QStandardPaths>

namespace shell {

std::filesystem::path UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

}  // namespace shell
