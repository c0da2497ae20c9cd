// Pictures of the engineering page, one per tab sheet, with the factory
// controls shown. Saved to ORVANDESK_SCREENSHOT_DIR, or to a folder in the
// temporary directory.

#include <QDir>
#include <QTabWidget>

#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

QString EngineeringShotPath(const char* name) {
    QString dir = qEnvironmentVariable("ORVANDESK_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("orvandesk-window-shots"));
    QDir().mkpath(dir);
    return QDir(dir).filePath(QString::fromLatin1(name));
}

TEST_F(WindowTest, EngineeringScreenshots) {
    engineering = true;
    startConnected();
    EXPECT_TRUE(window->grab().save(EngineeringShotPath("engineer-button.png")));
    click("Btn_Engineer_1");
    modals.passwords.push_back("RknijynQOWLA");
    for (int i = 0; i < 5; ++i) window->gestures().Img_Base_1DblClick();
    auto* tabs = find<QTabWidget>("Pg_Parameter");
    const char* shots[] = {"engineering-operator.png", "engineering-gun.png",
                           "engineering-advanced.png"};
    for (int sheet = 0; sheet < 3; ++sheet) {
        tabs->setCurrentIndex(sheet);
        EXPECT_TRUE(window->grab().save(EngineeringShotPath(shots[sheet])));
    }
    tabs->setCurrentIndex(0);
    click("btn_Key305");
    EXPECT_TRUE(window->grab().save(EngineeringShotPath("engineering-key-menu.png")));
}

}  // namespace
}  // namespace wt
