// The default images are reachable by their resource names and hold the
// built bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>

#include "resources/orvandesk/images/DefaultImageResources.h"

namespace {

// A file that fails to open records a test failure but still returns readAll's result, so the
// later comparisons report too.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(OrvanDefaultImageResources, EmbeddedAsBuilt) {
    const QString built = QStringLiteral(ORVAN_BUILT_IMAGE_DIR);
    const QByteArray image = ReadAll(built + "/ORVANDATA_CFG1.bin");
    ASSERT_EQ(image.size(), 2048);
    // Every name in kDefaultImageResources must serve the same 2048 bytes as the built image, and
    // the PC macro library must be 27200 bytes equal to its built file.
    for (const char* name : orvan::kDefaultImageResources) {
        EXPECT_EQ(ReadAll(QString::fromLatin1(name)), image) << name;
    }
    const QByteArray library = ReadAll(QString::fromLatin1(orvan::kDefaultPcMacroResource));
    EXPECT_EQ(library.size(), 27200);
    EXPECT_EQ(library, ReadAll(built + "/PCMacroData.bin"));
}

}  // namespace
