/*
 * Tests the skinned controls over one page widget and a store filled with the state pictures. They
 * cover the lazy decoding of a picture and a label placed over its picture. They also drive a
 * check box, a radio group, a slider and a dialog button. Simulated clicks and hover events drive
 * each control, and the test checks the picture name it shows.
 */
#include "common/shell/SkinButton.h"
#include "common/shell/SkinControls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "ShellFixture.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"

namespace {

class SkinControlsTest : public ::testing::Test {
protected:
    void SetUp() override { shelltest::FillStatePictures(store); }
    // Each picture is parented to page, which deletes it with itself, so the tests never free
    // them.
    shell::SkinPicture* picture() { return new shell::SkinPicture(&page); }
    shell::ResourceStore store{":/shelltest"};
    QWidget page;
};

// Pages and language sets nobody opens must cost no decoded pixels: a picture
// takes its size at once and is decoded when it is first painted.
TEST_F(SkinControlsTest, APictureIsDecodedWhenFirstPainted) {
    auto* img = picture();
    shell::ShowPicture(img, "SetS_03", store);
    // ShowPicture sets the size at once from the picture's header; decodePending stays true until
    // grab() paints it.
    EXPECT_EQ(img->size(), QSize(100, 30));
    EXPECT_EQ(img->pictureName(), "SetS_03");
    EXPECT_TRUE(img->decodePending());
    img->grab();
    EXPECT_FALSE(img->decodePending());
    EXPECT_EQ(img->picture().size(), QSize(100, 30));

    // Asked for before any paint, it is there too.
    auto* other = picture();
    // Asking picture() before any paint decodes it there and then, which also clears
    // decodePending.
    shell::ShowPicture(other, "SetS_01", store);
    EXPECT_FALSE(other->picture().isNull());
    EXPECT_FALSE(other->decodePending());
}

TEST_F(SkinControlsTest, LabelLiesOverItsPictureWithCentredCaption) {
    auto* img = picture();
    img->move(30, 40);
    shell::ShowPicture(img, "SetS_01", store);
    EXPECT_EQ(img->size(), QSize(100, 30));
    auto* label = new shell::SkinLabel(&page);
    // Trace: the picture is at (30,40) and 100x30, so the label gets x 30+5 = 35 and width 100-5-5
    // = 90, with the same y and height.
    shell::PlaceOver(label, img, 5, 5);
    EXPECT_EQ(label->geometry(), QRect(35, 40, 90, 30));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(label->autoFillBackground());
}

TEST_F(SkinControlsTest, CheckFlipsOnAClickOfItsLabel) {
    auto* img = picture();
    auto* label = new shell::SkinLabel(&page);
    label->resize(40, 16);
    shell::SkinCheck check(store, img, label);
    // Unchecked shows CbS_D and checked shows CbS_E; one click on the label flips the state and
    // emits toggled once, with true.
    check.setChecked(false);
    EXPECT_EQ(img->pictureName(), "CbS_D");
    QSignalSpy toggled(&check, &shell::SkinCheck::toggled);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(img->pictureName(), "CbS_E");
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
}

TEST_F(SkinControlsTest, RadioGroupShowsOneChosenOption) {
    QList<shell::SkinRadioGroup::Option> options;
    // Each option pairs a picture with a label, both on page.
    for (int i = 0; i < 4; ++i) options.append({picture(), new shell::SkinLabel(&page)});
    shell::SkinRadioGroup group(store, options);
    QSignalSpy clicked(&group, &shell::SkinRadioGroup::clicked);
    group.setChosen(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shell::PictureNameOf(options[i].picture), i == 2 ? "RdS_E" : "RdS_D") << i;
    }
    options[3].label->resize(20, 15);
    // A click on option 3's label emits clicked with 3, its index in options.
    QTest::mouseClick(options[3].label, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
    // 9 is beyond the four options, so nothing is chosen and chosen() gives -1.
    group.setChosen(9);
    EXPECT_EQ(group.chosen(), -1);
}

TEST_F(SkinControlsTest, SliderStylesAndClicks) {
    QList<QWidget*> positions;
    for (int i = 0; i < 12; ++i) positions.append(picture());
    // Twelve positions, counted from 1. Style 1 lights only the chosen one, and style 0 lights
    // every position up to it. For position 4 that gives "DDDE..." and "EEEE..." below.
    shell::SkinSlider slider(store, positions, "Bar2_E", "Bar2_D", shell::SkinSlider::StyleOf(1));
    auto shown = [&] {
        QString s;
        for (QWidget* p : positions) s += shell::PictureNameOf(p) == "Bar2_E" ? 'E' : 'D';
        return s;
    };
    slider.setPosition(4);
    EXPECT_EQ(shown(), "DDDEDDDDDDDD");
    slider.setStyle(shell::SkinSlider::StyleOf(0));
    EXPECT_EQ(shown(), "EEEEDDDDDDDD");
    // 13 is past the twelve positions, so every one shows Bar2_D.
    slider.setPosition(13);  // out of range: nothing chosen
    EXPECT_EQ(shown(), "DDDDDDDDDDDD");
    QSignalSpy clicked(&slider, &shell::SkinSlider::positionClicked);
    QTest::mouseClick(positions[6], Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    // positions[6] is the seventh picture, so the click emits 7.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 7);
}

TEST_F(SkinControlsTest, DialogButtonFollowsHoverAndClick) {
    auto* img = picture();
    auto* label = new shell::SkinLabel(&page);
    label->resize(18, 18);
    // The button shows ExitS_01 at rest, ExitS_02 on hover, ExitS_03 after a click, and ExitS_01
    // again once the pointer leaves.
    shell::SkinButton button(store, img, label, "ExitS");
    button.showNormal();
    EXPECT_EQ(img->pictureName(), "ExitS_01");
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(img->pictureName(), "ExitS_02");
    QSignalSpy clicked(&button, &shell::SkinButton::clicked);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(img->pictureName(), "ExitS_03");
    EXPECT_EQ(clicked.count(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_EQ(img->pictureName(), "ExitS_01");
}

}  // namespace
