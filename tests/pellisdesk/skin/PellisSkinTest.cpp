// pellisdesk's skin over its real controls and shipped resources: the shared
// skin suites, the pictures of the sizes the layout was drawn for, and every
// page's controls inside the window without overlapping.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "ShellFixture.h"
#include "common/keys/TextLookup.h"
#include "common/shell/LanguageTable.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/TextPass.h"
#include "pellisdesk/skin/PellisSkin.h"
#include "pellisdesk/window/Controls.h"

namespace {

std::unique_ptr<QWidget> MakePellisWindow() {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Form1"));
    window->resize(900, 600);
    pellisdesk::BuildWindow(window.get(), [](QWidget* w) {
        auto* overlay = new QWidget(w);
        overlay->setObjectName(QStringLiteral("Disable_All"));
        overlay->hide();
        return overlay;
    });
    return window;
}

shelltest::SkinProfile PellisProfile() {
    shelltest::SkinProfile p;
    p.name = "Pellisdesk";
    p.makeWindow = MakePellisWindow;
    // Its shipped tables are small enough to be the fixture as well.
    p.fixtureRoot = QStringLiteral(":/res");
    p.makeSkin = [](QWidget* w, shell::ResourceStore& store, shell::ShellHost& host) {
        return std::unique_ptr<shell::Skin>(
            std::make_unique<pellis::skin::PellisSkin>(w, store, host));
    };
    return p;
}

}  // namespace

namespace shelltest {

INSTANTIATE_TEST_SUITE_P(Pellisdesk, SkinSuite, ::testing::Values(PellisProfile()),
                         [](const ::testing::TestParamInfo<SkinProfile>& p) {
                             return p.param.name;
                         });

}  // namespace shelltest

namespace {

TEST(PellisSkin, PicturesHaveTheSizesTheLayoutIsDrawnFor) {
    shell::ResourceStore store(QStringLiteral(":/res"));
    const std::pair<const char*, QSize> sizes[] = {
        {"L1_BackGround", {900, 600}},
        {"L2_Back1", {852, 424}},
        {"L1_Back4", {852, 424}},
        {"SetS_01", {100, 30}},
        {"BtnS_03", {110, 27}},
        {"KeyS_02", {170, 27}},
        {"MacroS_01", {110, 27}},
        {"Bar1_E", {26, 18}},
        {"Bar2_D", {20, 18}},
        {"Col_F", {44, 24}},
        {"RdS_E", {15, 15}},
        // The macro page's event icons and insert panels, as orvandesk's.
        {"MacroEvent0", {20, 20}},
        {"MacroEvent1", {20, 20}},
        {"MacroEvent2", {20, 20}},
        {"InsertKeyBase", {207, 162}},
        {"InsertDelayBase", {207, 162}},
    };
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(store.image(QString::fromLatin1(name)).size(), size) << name;
}

// What a page shows: its own controls and the frame's, each with its place.
std::vector<QWidget*> PlacedControls(QWidget& window, int page) {
    std::vector<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant p = w->property(pellisdesk::kPageProperty);
        if (p.isValid() && p.toInt() != page) continue;
        const QString n = w->objectName();
        // Backgrounds, overlays, menus, marks and notices lie over the rest.
        if (n.startsWith(QLatin1String("Img_Base")) || n.startsWith(QLatin1String("Img_P")) ||
            n.startsWith(QLatin1String("Disable")) || n.startsWith(QLatin1String("Pnl_")) ||
            n.startsWith(QLatin1String("LB_Key")) || n.startsWith(QLatin1String("rb_")) ||
            n.startsWith(QLatin1String("lbl_NoDev")) ||
            n.startsWith(QLatin1String("lbl_CheckDev")) ||
            n.startsWith(QLatin1String("lbl_TypeError")) ||
            n.startsWith(QLatin1String("lbl_IDError")) || n == QLatin1String("Gb_Insert") ||
            n == QLatin1String("mmo_macro") || n == QLatin1String("Btn_Lang3") ||
            n == QLatin1String("Img_Lang3"))
            continue;
        // A label lies over its own picture.
        if (n.startsWith(QLatin1String("Btn_")) || n.startsWith(QLatin1String("Key")) ||
            n.startsWith(QLatin1String("cs_")) || n.startsWith(QLatin1String("lbl_csmode")))
            continue;
        out.push_back(w);
    }
    for (const char* n : {"rb_Rep1", "rb_Rep2", "rb_Random", "rb_Colorful", "rb_Custom",
                          "rb_LEDColMode1", "rb_LEDColMode2"}) {
        auto* rb = window.findChild<QRadioButton*>(QString::fromLatin1(n));
        if (rb != nullptr && rb->property(pellisdesk::kPageProperty).toInt() == page)
            out.push_back(rb);
    }
    return out;
}

TEST(PellisSkin, DisabledControlsLookDisabled) {
    shelltest::SkinFixture f(PellisProfile(), {}, /*shipped=*/true);
    for (int language : {1, 2}) {
        f.skin->SwitchLanguage(language);
        for (const char* name :
             {"Btn_Rename", "Btn_Record", "rb_Random", "Edt_Mode1R", "LB_MacroName"}) {
            QWidget* w = f.window->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            w->setEnabled(true);
            const QImage enabled = w->grab().toImage();
            w->setEnabled(false);
            const QImage disabled = w->grab().toImage();
            w->setEnabled(true);
            EXPECT_NE(enabled, disabled) << name << " in language " << language;
        }
    }
}

// The widest line of a caption in the control's own font.
int CaptionWidth(const QWidget& w, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
    return widest;
}

TEST(PellisSkin, EveryCaptionFitsItsControl) {
    shelltest::SkinFixture f(PellisProfile(), {}, /*shipped=*/true);
    for (int language : {1, 2}) {
        f.skin->SwitchLanguage(language);
        for (QWidget* w : f.window->findChildren<QWidget*>()) {
            const std::string name = w->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->text().isEmpty() || label->wordWrap() ||
                    label->textFormat() == Qt::RichText)
                    continue;
                EXPECT_LE(CaptionWidth(*label, label->text()), label->contentsRect().width())
                    << name << " \"" << label->text().toStdString() << "\" in language "
                    << language;
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                if (button->text().isEmpty()) continue;
                // The radio or check mark and its gap come first.
                const int mark = button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
                                 button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
                EXPECT_LE(CaptionWidth(*button, button->text()) + mark, button->width())
                    << name << " \"" << button->text().toStdString() << "\" in language "
                    << language;
            }
        }
    }
}

TEST(PellisSkin, EveryPageFitsTheWindowWithoutOverlaps) {
    shelltest::SkinFixture f(PellisProfile(), {}, /*shipped=*/true);
    for (int language : {1, 2}) {
        f.skin->SwitchLanguage(language);
        ASSERT_TRUE(f.skin->problems().empty()) << f.skin->problems().message();
        for (int page = 1; page <= 4; ++page) {
            const auto controls = PlacedControls(*f.window, page);
            for (QWidget* w : controls) {
                EXPECT_TRUE(QRect(0, 0, 900, 600).contains(w->geometry()))
                    << w->objectName().toStdString() << " page " << page;
            }
            for (std::size_t i = 0; i < controls.size(); ++i) {
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << controls[i]->objectName().toStdString() << " and "
                        << controls[j]->objectName().toStdString() << " on page " << page
                        << " in language " << language;
                }
            }
        }
    }
}

}  // namespace

namespace {

shell::LanguageTables ShippedLanguages() {
    shell::ResourceStore store(QStringLiteral(":/res"));
    shell::LanguageTables tables;
    for (int n = 1; n <= 3; ++n) {
        const auto bytes = store.data(QStringLiteral("LANG%1").arg(n));
        tables.setTable(
            n, bytes ? std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))
                     : std::string_view());
    }
    return tables;
}

TEST(PellisLanguages, EnglishAndRussianHaveEveryTextTheWindowShows) {
    std::vector<std::string> ids = {"Title"};
    auto range = [&ids](int from, int to) {
        for (int id = from; id <= to; ++id) ids.push_back(keys::TextIdName(id));
    };
    range(1, 15);
    range(20, 22);
    range(100, 103);
    range(200, 214);
    range(220, 222);
    range(230, 233);
    range(240, 248);
    range(250, 256);
    range(260, 266);
    range(300, 329);
    range(400, 422);
    range(500, 502);
    range(510, 512);
    range(800, 804);
    shell::LanguageTables tables = ShippedLanguages();
    for (int n : {1, 2}) {
        tables.setActive(n);
        for (const std::string& id : ids)
            EXPECT_FALSE(tables.LanguageText(id).empty()) << id << " in table " << n;
    }
    tables.setActive(1);
    EXPECT_EQ(shell::ToQString(tables.LanguageText("Title")),
              QStringLiteral("Harlow Gaming mouse"));
    EXPECT_EQ(shell::ToQString(tables.LanguageText("Str022")),
              QStringLiteral("The specified device not find"));
    // Table 3 carries the section "[lang1]": read as language 3 it has nothing.
    tables.setActive(3);
    EXPECT_TRUE(tables.LanguageText("Title").empty());
}

}  // namespace
