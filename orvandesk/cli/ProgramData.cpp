/*
 * Reads the data orvanctl shares with the window from Qt resources under ":/res/": three default
 * images, the ORG option table and the language tables. A resource that cannot be opened is
 * treated as empty, so loading itself never fails. Language 1 is made active, and
 * ProgramData::text reads from it.
 */
#include "orvandesk/cli/ProgramData.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <optional>

#include "common/shell/SettingsTable.h"
#include "common/shell/StartupProblems.h"

namespace orvanctl {

namespace {

// std::nullopt when the resource cannot be opened, otherwise its whole contents.
std::optional<QByteArray> Resource(const QString& name) {
    QFile file(QStringLiteral(":/res/") + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// The view borrows the array's bytes and is only valid while that QByteArray lives.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

std::string Utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

std::string ProgramData::text(std::string_view id) const {
    return Utf8(languages.text(1, id));
}

ProgramData LoadProgramData() {
    ProgramData data;
    for (int n = 1; n <= 3; ++n) {
        auto& image = data.defaults[static_cast<std::size_t>(n - 1)];
        // The image is prefilled with 0xFF. A shorter resource leaves its tail at 0xFF, and a
        // longer one is cut at the image size.
        image.fill(0xFF);
        if (const auto bytes = Resource(QStringLiteral("ORVANDATA_CFG%1").arg(n))) {
            std::copy_n(
                bytes->begin(),
                std::min<std::size_t>(static_cast<std::size_t>(bytes->size()), image.size()),
                image.begin());
        }
    }
    const auto org = Resource(QStringLiteral("ORG"));
    // A missing ORG resource reads as an empty table, and the problems that ReadOrgTable collects
    // are not reported here.
    const shell::SettingsTable table =
        org ? shell::ParseSettingsTable(View(*org)) : shell::SettingsTable();
    shell::StartupProblems problems;
    data.org = shell::ReadOrgTable(table, problems);
    for (int n = 1; n <= shell::LanguageTables::kCount; ++n) {
        const auto bytes = Resource(QStringLiteral("LANG%1").arg(n));
        // A missing language table is set from an empty view.
        data.languages.setTable(n, bytes ? View(*bytes) : std::string_view());
    }
    // The command line speaks the first language, as the window starts in it.
    data.languages.setActive(1);
    return data;
}

}  // namespace orvanctl
