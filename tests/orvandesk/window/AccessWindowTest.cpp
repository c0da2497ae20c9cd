// A mouse that is plugged in but that this user may not open: the no-device
// view says so and names the command that installs the device rule, until
// the mouse can be opened and connects.

#include <QLabel>

#include "tests/orvandesk/window/WindowFixture.h"

namespace wt {
namespace {

// The bus as an account without the device rule sees it.
class LockedHid : public platform::HidSystem {
public:
    explicit LockedHid(std::shared_ptr<platform::HidSystem> inner) : inner_(std::move(inner)) {}
    bool locked = true;

    std::vector<std::string> enumerate() override { return inner_->enumerate(); }
    platform::HidHandlePtr open(const std::string& path, platform::HidAccess access) override {
        return locked ? nullptr : inner_->open(path, access);
    }
    std::vector<std::string> inaccessible(uint16_t vendorId, uint16_t productId) override {
        if (!locked || vendorId != 0x1BCF || productId != 0x08B8) return {};
        return {"/dev/hidraw3"};
    }

private:
    std::shared_ptr<platform::HidSystem> inner_;
};

TEST_F(WindowTest, ALockedMouseIsNamedWithTheCommandUntilItConnects) {
    auto locked = std::make_shared<LockedHid>(hid);
    seenHid = locked;
    start();
    tick();
    ASSERT_FALSE(window->connectionUsable());
    auto* hint = find<QLabel>("lbl_AccessHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(hint->text().startsWith(text("Str800")));
    EXPECT_TRUE(hint->text().contains(QStringLiteral("70-orvandesk.rules")));
    EXPECT_TRUE(hint->textInteractionFlags() & Qt::TextSelectableByMouse);

    // The rule installed: the next tick connects and the hint goes.
    locked->locked = false;
    tick();
    EXPECT_TRUE(window->connectionUsable());
    EXPECT_TRUE(hint->isHidden());
}

TEST_F(WindowTest, NoMouseAtAllShowsThePlainNoDeviceView) {
    start(std::nullopt);
    tick();
    EXPECT_TRUE(find("lbl_AccessHint")->isHidden());
    EXPECT_FALSE(find("lbl_NoDev")->isHidden());
}

}  // namespace
}  // namespace wt
