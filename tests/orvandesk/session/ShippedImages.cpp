/*
 * Reads the program's shipped default images out of Qt resources: Resource returns one file's
 * bytes, and Defaults fits each of the three into a fixed-size image prefilled with 0xFF.
 */
#include "tests/orvandesk/session/ShippedImages.h"

#include <QFile>

#include <algorithm>

namespace sessiontest {

std::vector<uint8_t> Resource(int n) {
    QFile file(QStringLiteral(":/res/ORVANDATA_CFG%1").arg(n));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

orvan::DefaultImages Defaults() {
    orvan::DefaultImages images;
    for (int n = 1; n <= 3; ++n) {
        const auto bytes = Resource(n);
        auto& image = images[static_cast<std::size_t>(n - 1)];
        image.fill(0xFF);
        // A longer file is cut to the image size; a shorter or missing one keeps a 0xFF tail.
        std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
    }
    return images;
}

}  // namespace sessiontest
