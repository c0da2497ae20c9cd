// Pictures of the fire keys on the advanced page and of the gun page with
// the 7.62mm gun's three stages, with and without the factory-mode fire
// macro editor, for docs/.

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "orvandesk/window/FireKeyFields.h"
#include "orvandesk/window/GunPage.h"
#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

QString FireShotPath(const char* name) {
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(QString::fromLatin1(name));
}

TEST_F(WindowTest, FireScreenshots) {
    QTemporaryDir data;
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    auto image = ShippedImage();
    image.resize(orvan::kImageSize, 0xFF);
    // Three stages of the 7.62mm gun: a burst with recoil compensation.
    const std::vector<std::vector<uint8_t>> stages = {
        {0xA1, 0xFD, 0x0A, 0x04, 0x00, 0x03, 0xFE, 0x00, 0x5A, 0xFC, 0x21, 0x00},
        {0xA1, 0xFD, 0x14, 0x04, 0xFF, 0x04, 0xFE, 0x00, 0x64, 0xFC, 0x21, 0x00},
        {0xA1, 0xFD, 0x1E, 0x04, 0x01, 0x05, 0xFE, 0x00, 0x6E, 0xFC, 0x21, 0x00},
    };
    for (std::size_t k = 0; k < stages.size(); ++k)
        std::copy(stages[k].begin(), stages[k].end(), image.begin() + 1696 + (7 + k) * 32);
    startConnected(image);

    click("Btn_Adv_1");
    window->fireKeyFields().countField(2)->setFocus();
    EXPECT_TRUE(window->grab().save(FireShotPath("advanced-page-fire-keys.png")));

    click("Btn_Switch_1");
    click("Key4");
    window->openFirePage();
    QTest::mouseClick(find("Btn_Fire7"), Qt::LeftButton);
    EXPECT_TRUE(window->grab().save(FireShotPath("gun-page.png")));

    // Factory mode: the fire macro editor with the first stage's steps.
    window->gunPage().factoryMode = [] { return true; };
    window->gunPage().refreshEditor();
    find<QListWidget>(QStringLiteral("LB_FireMacroName"))->setCurrentRow(7);
    EXPECT_TRUE(window->grab().save(FireShotPath("gun-page-fire-macro-editor.png")));
    qputenv("XDG_DATA_HOME", home);
}

}  // namespace
}  // namespace wt
