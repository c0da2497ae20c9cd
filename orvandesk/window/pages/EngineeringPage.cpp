// Engineering page (gbPage7, 1256 x 680): the logo strip, the tab control
// Pg_Parameter with its three sheets, the factory buttons beside it and the
// hint line below. The sheets are laid out as a technician's form: one group
// box per block of the image, label left, value right, 24-pixel rows. The
// captions are terms of the built-in term table in the system's term
// language; the option items are the chip's own words.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "common/shell/Skin.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/TermTable.h"
#include "orvandesk/engineering/EngineeringFields.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

namespace {

// Rows are 24 px apart and controls 22 px tall, which leaves a 2 px gap between rows.
constexpr int kRow = 24;
constexpr int kHeight = 22;

namespace eng = orvan::engineering;

QString N(int n) {
    return QString::number(n);
}

QString T(int id) {
    // The term language is read once, on the first call; every later caption uses that same
    // language.
    static const shell::TermLanguage language = shell::SystemTermLanguage();
    return QString::fromStdString(shell::TermText(id, language));
}

QGroupBox* Group(QWidget* parent, const QString& name, const QString& title, QRect at) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(at);
    return g;
}

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w,
                const QString& name = {}) {
    // The caption gets an object name only when one is given; unnamed captions cannot be found by
    // name.
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setGeometry(x, y, w, kHeight);
    return l;
}

QComboBox* Combo(QWidget* parent, const QString& name, const QStringList& items, int x, int y,
                 int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setGeometry(x, y, w, kHeight);
    return c;
}

QLineEdit* Edit(QWidget* parent, const QString& name, int x, int y, int w, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Caps the length; the validators below also limit which characters are taken.
    e->setMaxLength(maxLength);
    e->setGeometry(x, y, w, kHeight);
    return e;
}

// What a box takes: the rest is refused as it is typed.
QLineEdit* Takes(QLineEdit* e, const QString& pattern) {
    // The validator is a child of the edit, so it is deleted with it. QRegularExpressionValidator
    // matches the whole text, so Digits(e, 4) takes "", "7" or "1234" and refuses "12345" and
    // "12a".
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}
QLineEdit* Digits(QLineEdit* e, int n) {
    return Takes(e, QStringLiteral("\\d{0,%1}").arg(n));
}
QLineEdit* HexDigits(QLineEdit* e, int n) {
    return Takes(e, QStringLiteral("[0-9A-Fa-f]{0,%1}").arg(n));
}

QCheckBox* Check(QWidget* parent, const QString& name, const QString& text, int x, int y, int w) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, kHeight);
    return c;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, QRect at) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    return b;
}

// Numbers(1, 8) gives "1" to "8"; a from above to gives an empty list.
QStringList Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n) out << N(n);
    return out;
}

QStringList DpiValues() {
    QStringList out;
    for (int v : {200, 400, 600, 800, 1000, 1200, 1600, 2000, 2400, 3200, 4800, 6400}) out << N(v);
    return out;
}

// A labelled combo box over an option field.
void OptionRow(QWidget* parent, const char* name, int x, int y, int labelWidth, int boxWidth) {
    // An unknown field name adds nothing. Items are copied up to the field's itemCount, and the
    // combo gets the field's name, so it can be found under that name.
    const eng::OptionField* f = eng::FindOptionField(name);
    if (f == nullptr) return;
    QStringList items;
    for (int i = 0; i < f->itemCount; ++i)
        items << QString::fromUtf8(f->items[static_cast<std::size_t>(i)]);
    Caption(parent, QString::fromUtf8(f->caption), x, y, labelWidth);
    Combo(parent, QString::fromLatin1(name), items, x + labelWidth, y, boxWidth);
}

// The three key sets: twelve buttons each, numbered as the key menu expects.
void BuildKeySets(QWidget* sheet) {
    for (int set = 1; set <= 3; ++set) {
        // Groups are 168 px apart: set 1 at x 8, set 2 at 176, set 3 at 344.
        auto* g =
            Group(sheet, "gbProfile" + N(set), T(set - 1), QRect(8 + (set - 1) * 168, 6, 162, 330));
        for (int k = 1; k <= 12; ++k) {
            // Twelve rows 25 px apart, from y 22 to y 297.
            const int y = 22 + (k - 1) * 25;
            Caption(g, N(k), 8, y, 20);
            auto* b = new QPushButton(g);
            // The name encodes set * 100 + key: set 2, key 5 becomes btn_Key205.
            b->setObjectName(QStringLiteral("btn_Key%1").arg(set * 100 + k));
            b->setGeometry(28, y, 126, kHeight);
        }
    }
    Caption(sheet, T(130), 8, 342, 110);
    // Items follow key-set order, so the navigation code can select index key set minus one.
    Combo(sheet, QStringLiteral("cb_Profile"), {T(131), T(132), T(133)}, 120, 342, 140);
}

void BuildFireKeys(QWidget* sheet) {
    auto* g = Group(sheet, QStringLiteral("gbFireKey"), T(45), QRect(8, 372, 250, 198));
    Caption(g, T(49), 78, 20, 52);
    Caption(g, T(50), 126, 20, 80);
    for (int n = 1; n <= 3; ++n) {
        // Three fire-key rows 30 px apart; T(46), T(47) and T(48) caption them.
        const int y = 46 + (n - 1) * 30;
        Caption(g, T(45 + n), 8, y, 70);
        // Each row has a repeat count from 1 to 15, a time of up to four decimal digits and a
        // continue check box.
        Combo(g, "cb_Fire" + N(n) + "Count", Numbers(1, 15), 78, y, 44);
        Digits(Edit(g, "edt_Fire" + N(n) + "Time", 126, y, 44, 4), 4);
        Check(g, "cb_Fire" + N(n) + "Continue", T(51), 174, y, 74);
    }
}

void BuildIdentity(QWidget* sheet) {
    auto* g = Group(sheet, QStringLiteral("gbUSB"), T(52), QRect(264, 372, 244, 198));
    int y = 20;
    Caption(g, T(53), 8, y, 100);
    HexDigits(Edit(g, QStringLiteral("edt_VID"), 108, y, 60, 4), 4)
        ->setText(QStringLiteral("1BCF"));
    Caption(g, T(54), 174, y, 60);
    y += kRow;
    Caption(g, T(55), 8, y, 100);
    HexDigits(Edit(g, QStringLiteral("edt_PID"), 108, y, 60, 4), 4)
        ->setText(QStringLiteral("08B8"));
    Caption(g, T(56), 174, y, 60);
    y += kRow;
    Caption(g, T(57), 8, y, 100);
    // Takes printable ASCII from space to tilde, up to 16 characters; the preset is exactly 16
    // characters long.
    Takes(Edit(g, QStringLiteral("edt_USBDesc"), 110, y, 126, 16), QStringLiteral("[ -~]{0,16}"))
        ->setText(QStringLiteral("HID Gaming mouse"));
    y += kRow;
    // y advances even when the field is unknown, so its row stays empty.
    OptionRow(g, "cb_RepRate", 8, y, 100, 80);
    y += kRow;
    OptionRow(g, "cb_SensorRotation", 8, y, 100, 80);
    y += kRow;
    Caption(g, T(128), 8, y, 100);
    // Three decimal digits, preset to 255; edt_ProductID below is the same.
    Digits(Edit(g, QStringLiteral("edt_VendorID"), 108, y, 50, 3), 3)
        ->setText(QStringLiteral("255"));
    y += kRow;
    Caption(g, T(129), 8, y, 100);
    Digits(Edit(g, QStringLiteral("edt_ProductID"), 108, y, 50, 3), 3)
        ->setText(QStringLiteral("255"));
}

void BuildDpi(QWidget* sheet) {
    auto* g = Group(sheet, QStringLiteral("gbCPI"), T(34), QRect(516, 6, 150, 330));
    Caption(g, T(35), 8, 20, 74);
    Combo(g, QStringLiteral("cb_CPISteps"), Numbers(1, 8), 82, 20, 60);
    Caption(g, T(36), 8, 44, 74);
    // Created with no items.
    Combo(g, QStringLiteral("cb_CurrentCPI"), {}, 82, 44, 60);
    // The colour group sits beside the DPI group, and its rows share their y with the DPI rows, so
    // each R G B line lines up with its level.
    auto* colours = Group(sheet, QStringLiteral("gbCPIColor"), T(89), QRect(670, 6, 142, 330));
    Caption(colours, QStringLiteral("R"), 14, 50, 30);
    Caption(colours, QStringLiteral("G"), 56, 50, 30);
    Caption(colours, QStringLiteral("B"), 98, 50, 30);
    for (int n = 1; n <= 8; ++n) {
        // Level 1 is at y 74 and level 8 at 74 + 7 * 24 = 242.
        const int y = 74 + (n - 1) * kRow;
        Caption(g, T(36 + n), 8, y, 50, "lbl_CPI" + N(n));
        Combo(g, "cb_CPI" + N(n), DpiValues(), 62, y, 80);
        int x = 8;
        for (const char* c : {"R", "G", "B"}) {
            // Named edt_CPI<n>R, G and B, at x 8, 50 and 92.
            Digits(Edit(colours, "edt_CPI" + N(n) + QLatin1String(c), x, y, 38, 3), 3);
            x += 42;
        }
    }
    // The AIM caption sits at 74 + 8 * 24 + 4 = 270, and its combo one row lower at 294.
    Caption(g, T(108), 8, 74 + 8 * kRow + 4, 134);
    Combo(g, QStringLiteral("cb_AIM"), DpiValues(), 62, 74 + 9 * kRow + 4, 80);
}

void BuildLighting(QWidget* sheet) {
    auto* g = Group(sheet, QStringLiteral("gbLED"), T(14), QRect(816, 6, 176, 330));
    int y = 20;
    // The LED mode caption and combo are created disabled.
    Caption(g, T(16), 8, y, 78, QStringLiteral("lbl_LEDMode"))->setEnabled(false);
    Combo(g, QStringLiteral("cb_LEDMode"), {T(18), T(19), T(20)}, 86, y, 84)->setEnabled(false);
    y += kRow;
    Caption(g, T(17), 8, y, 78, QStringLiteral("lbl_LEDNum"));
    Combo(g, QStringLiteral("cb_LEDNum"), Numbers(1, 8), 86, y, 84);
    y += kRow;
    Caption(g, T(15), 8, y, 78);
    Combo(g, QStringLiteral("cb_BreMode"), {}, 86, y, 84);
    y += kRow;
    Caption(g, T(33), 8, y, 160);
    y += kRow - 4;
    for (int m = 0; m < 6; ++m) {
        // Six check boxes in two columns 80 px apart and three rows 22 px apart; m = 3 lands at x
        // 86, y + 22.
        Check(g, "cb_Mode" + N(m), QString(), 6 + (m % 2) * 80, y + (m / 2) * 22, 88);
    }
    // Moves past the three check-box rows plus a 4 px gap.
    y += 3 * 22 + 4;
    Caption(g, T(90), 8, y, 160);
    y += kRow - 4;
    const std::pair<int, const char*> breath[] = {{91, "edt_Lower"},
                                                  {92, "edt_Upper"},
                                                  {93, "edt_LowerTime"},
                                                  {94, "edt_UpperTime"},
                                                  {95, "edt_StepTime"}};
    for (const auto& [term, name] : breath) {
        Caption(g, T(term), 8, y, 90);
        // name[4] is the first character after "edt_", so only edt_StepTime takes 3 digits and the
        // other four take 5.
        const int digits = name[4] == 'S' ? 3 : 5;
        Digits(Edit(g, QString::fromLatin1(name), 100, y, 66, digits), digits);
        y += kRow;
    }

    auto* colours = Group(sheet, QStringLiteral("gbLEDColor"), T(58), QRect(516, 342, 476, 228));
    for (int k = 1; k <= 10; ++k) {
        // Ten colours in two columns of five: k 1..5 at x 8 and k 6..10 at x 244, with rows 28 px
        // apart.
        const int x = 8 + ((k - 1) / 5) * 236;
        const int y2 = 22 + ((k - 1) % 5) * 28;
        // Unnamed: the lighting page's swatch labels carry the lbl_Col names.
        Caption(colours, T(114 + k), x, y2, 62);
        int ex = x + 64;
        for (const char* c : {"R", "G", "B"}) {
            Caption(colours, QLatin1String(c), ex, y2, 12);
            // Each colour gets edits named edt_Col<k>R, G and B, each 12 px right of its letter.
            Digits(Edit(colours, "edt_Col" + N(k) + QLatin1String(c), ex + 12, y2, 38, 3), 3);
            ex += 54;
        }
    }
}

void BuildOperator(QWidget* sheet) {
    // Fills the Operator sheet's five blocks: key sets, fire keys, USB identity, DPI and lighting.
    BuildKeySets(sheet);
    BuildFireKeys(sheet);
    BuildIdentity(sheet);
    BuildDpi(sheet);
    BuildLighting(sheet);
}

void BuildGun(QWidget* sheet) {
    auto* combo = Group(sheet, QStringLiteral("gbComboKey"), QStringLiteral("Combo Key"),
                        QRect(8, 6, 200, 260));
    for (int n = 1; n <= 9; ++n) {
        const int y = 22 + (n - 1) * 26;
        Caption(combo, N(n), 8, y, 20);
        auto* b = new QPushButton(combo);
        // Zero-padded to three digits: n = 7 becomes btn_ComboKey007.
        b->setObjectName(QStringLiteral("btn_ComboKey%1").arg(n, 3, 10, QLatin1Char('0')));
        b->setGeometry(28, y, 164, kHeight);
    }

    auto* modes = Group(sheet, QStringLiteral("gbModeSwitch"), QStringLiteral("Mode Switch"),
                        QRect(216, 6, 380, 104));
    Caption(modes, T(96), 8, 20, 170);
    Combo(modes, QStringLiteral("cb_ChangeLEDModeFun"), {T(97), T(98)}, 180, 20, 190);
    Caption(modes, T(99), 8, 46, 170);
    QStringList fire;
    // Seven choices, T(100) to T(106).
    for (int id = 100; id <= 106; ++id) fire << T(id);
    Combo(modes, QStringLiteral("cb_ChangeFireFun"), fire, 180, 46, 190);
    Check(modes, QStringLiteral("cb_IsGunFireMode"), T(107), 8, 72, 360);

    // The mask each kind of button gets when the menu assigns it.
    auto* enable = Group(sheet, QStringLiteral("gbComboEnable"), QStringLiteral("Combo Enable"),
                         QRect(216, 116, 380, 150));
    // Each selector offers 0x00 or one single-bit mask.
    const QStringList masks = {"0x00", "0x01", "0x02", "0x04", "0x08",
                               "0x10", "0x20", "0x40", "0x80"};
    const std::pair<const char*, const char*> selectors[] = {
        {"cb_MidCombo", "Middle"},      {"cb_BackCombo", "Backward"},
        {"cb_ForwardCombo", "Forward"}, {"cb_CPILoopCombo", "CPI Loop"},
        {"cb_CPIUpCombo", "CPI +"},     {"cb_CPIDownCombo", "CPI -"},
        {"cb_GunCombo", "Gun Key"}};
    int i = 0;
    for (const auto& [name, text] : selectors) {
        // Two columns 186 px apart and rows 30 px apart; the seventh selector, i = 6, sits at x 8,
        // y 110.
        const int x = 8 + (i % 2) * 186;
        const int y = 20 + (i / 2) * 30;
        Caption(enable, QString::fromLatin1(text), x, y, 80);
        Combo(enable, QString::fromLatin1(name), masks, x + 82, y, 90);
        ++i;
    }

    // Extras of the key-set switch codes put into a combo slot.
    auto* setting = Group(sheet, QStringLiteral("gbProfileSetting"),
                          QStringLiteral("Profile Setting"), QRect(604, 6, 388, 260));
    Check(setting, QStringLiteral("cb_ReturnZero"), QStringLiteral("Return to zero"), 8, 20, 180);
    Check(setting, QStringLiteral("cb_AdjustXY"), QStringLiteral("Adjust XY"), 8, 44, 180);
    Check(setting, QStringLiteral("cb_ChangeColor"), QStringLiteral("Change color"), 8, 68, 180);
    QStringList colours;
    for (int k = 0; k < 10; ++k) colours << T(115 + k);
    // The list holds ten colour terms, T(115) to T(124), then T(125).
    colours << T(125);
    for (int set = 1; set <= 3; ++set) {
        const int y = 96 + (set - 1) * kRow;
        Caption(setting, T(111 + set), 8, y, 140);
        Combo(setting, "cb_Profile" + N(set) + "Color", colours, 150, y, 120);
    }
    Caption(setting, QStringLiteral("Offset (Hex):"), 8, 96 + 3 * kRow, 140);
    // Two hex digits, preset to 20.
    HexDigits(Edit(setting, QStringLiteral("edt_OffSet"), 150, 96 + 3 * kRow, 40, 2), 2)
        ->setText(QStringLiteral("20"));

    // The gun-key scripts, kept in "Fire Macro.bin".
    auto* scripts = Group(sheet, QStringLiteral("gbScript"), T(138), QRect(8, 272, 588, 298));
    const std::tuple<const char*, const char*, QStringList> sos[] = {
        {"cb_SOSType", "Script Offset Type:", {"Disable", "Enable"}},
        {"cb_SOSColor",
         "Script Offset Color:",
         {"LED Color1", "LED Color2", "LED Color3", "LED Color4", "LED Color5", "LED Color6",
          "LED Color7", "LED Color8", "LED Color9", "LED Colo10", "User Color"}},
        {"cb_SOSLB", nullptr, {"Disable", "Enable"}},
        {"cb_SOSStartIndex", nullptr, Numbers(1, 10)},
        {"cb_SOSNumber", nullptr, Numbers(1, 10)}};
    int row = 0;
    for (const auto& [name, text, items] : sos) {
        const int y = 20 + row * 28;
        // The first two rows carry their own captions; the three rows with no text take T(139),
        // T(140) and T(141).
        const QString caption = text != nullptr ? QString::fromLatin1(text) : T(139 + (row - 2));
        Caption(scripts, caption, 8, y, 150);
        Combo(scripts, QString::fromLatin1(name), items, 160, y, 120);
        ++row;
    }
    // Both buttons sit below the five rows, at y 166.
    Button(scripts, QStringLiteral("btn_AddScript"), T(142), QRect(8, 20 + 5 * 28 + 6, 130, 26));
    Button(scripts, QStringLiteral("btn_DelScript"), T(143), QRect(150, 20 + 5 * 28 + 6, 130, 26));
    auto* list = new QListWidget(scripts);
    list->setObjectName(QStringLiteral("LB_ScriptName"));
    list->setGeometry(296, 20, 284, 270);
}

void BuildEngineer(QWidget* sheet) {
    // The five option bytes, one column of groups per pair.
    struct GroupAt {
        // offset is the option byte an option field sits in; each group is named gbOption<offset>.
        std::size_t offset;
        QRect at;
    };
    const GroupAt groups[] = {
        {orvan::field::Option0, QRect(8, 6, 300, 76)},
        {orvan::field::Option4, QRect(8, 88, 300, 148)},
        {orvan::field::Option5, QRect(8, 242, 300, 100)},
        {orvan::field::Option6, QRect(316, 6, 300, 196)},
        {orvan::field::Option7, QRect(316, 208, 300, 124)},
    };
    for (const auto& [offset, at] : groups) {
        auto* g = Group(sheet, QStringLiteral("gbOption%1").arg(offset),
                        QString::fromLatin1(eng::OptionGroupCaption(offset)), at);
        int y = 20;
        // Each option field with this group's offset gets a row, except the two named below, and y
        // grows by one row per field.
        for (const eng::OptionField& f : eng::OptionFields()) {
            // Report rate and rotation are on the operator sheet.
            if (f.offset != offset || QLatin1String(f.name) == QLatin1String("cb_RepRate") ||
                QLatin1String(f.name) == QLatin1String("cb_SensorRotation"))
                continue;
            OptionRow(g, f.name, 8, y, 120, 164);
            y += kRow;
        }
    }

    // The sensor registers: "0x" and two hex digits each, two columns.
    auto* registers = Group(sheet, QStringLiteral("gbRegisters"), QStringLiteral("XData"),
                            QRect(622, 6, 372, 420));
    const auto regs = eng::SensorRegisters();
    // All registers except the last two, 16 to a column: i = 17 goes to column 1, row 1, at x 188,
    // y 44.
    for (std::size_t i = 0; i + 2 < regs.size(); ++i) {
        const int col = static_cast<int>(i) / 16;
        const int x = 6 + col * 182;
        const int y = 20 + (static_cast<int>(i) % 16) * kRow;
        // The controller's long names, elided; the whole name is the hint.
        const QString label = QString::fromLatin1(regs[i].name).mid(4);
        auto* l = Caption(registers, QString(), x, y, 136);
        QFont small = l->font();
        // One point smaller than the label's font.
        small.setPointSizeF(small.pointSizeF() - 1);
        l->setFont(small);
        // Shortened at the right to the 136 px caption width; the tooltip holds the whole text.
        l->setText(QFontMetrics(small).elidedText(label, Qt::ElideRight, 136));
        l->setToolTip(label);
        Caption(registers, QStringLiteral("0x"), x + 136, y, 14);
        // The edit is named after the register, so it can be found by that name.
        HexDigits(
            Edit(registers, QString::fromLatin1(regs[i].name), x + 150, y, 28, regs[i].maxDigits),
            regs[i].maxDigits)
            ->setToolTip(label);
    }
    auto* ledInit = Group(sheet, QStringLiteral("gbLEDInit"), QStringLiteral("LED Init"),
                          QRect(622, 432, 180, 80));
    // The last two registers go to the LED Init group, one row each.
    for (std::size_t i = regs.size() - 2; i < regs.size(); ++i) {
        const int y = 22 + static_cast<int>(i - (regs.size() - 2)) * kRow;
        Caption(ledInit, QString::fromLatin1(regs[i].name).mid(4), 8, y, 80);
        Caption(ledInit, QStringLiteral("0x"), 90, y, 14);
        HexDigits(Edit(ledInit, QString::fromLatin1(regs[i].name), 104, y, 44, regs[i].maxDigits),
                  regs[i].maxDigits);
    }

    auto* xdata =
        Group(sheet, QStringLiteral("gbXData"), QStringLiteral("XData"), QRect(8, 348, 300, 120));
    Caption(xdata, QStringLiteral("Address: 0x"), 8, 22, 80);
    HexDigits(Edit(xdata, QStringLiteral("edt_XDataAddr"), 90, 22, 50, 4), 4)
        ->setText(QStringLiteral("7241"));
    Caption(xdata, QStringLiteral("Value: 0x"), 150, 22, 70);
    HexDigits(Edit(xdata, QStringLiteral("edt_XDataValue"), 222, 22, 30, 2), 2);
    Button(xdata, QStringLiteral("btn_XDataRead"), QStringLiteral("Read"), QRect(8, 54, 84, 26));
    Button(xdata, QStringLiteral("btn_XDataWrite"), QStringLiteral("Write"),
           QRect(100, 54, 84, 26));
    Button(xdata, QStringLiteral("btn_ChangeXData"), QStringLiteral("Changed XData"),
           QRect(8, 86, 176, 26));

    auto* read = Group(sheet, QStringLiteral("gbReadIds"), QStringLiteral("Read at connection"),
                       QRect(316, 338, 300, 130));
    const std::pair<int, const char*> ids[] = {{128, "edt_VendorID_Rd"}, {129, "edt_ProductID_Rd"}};
    int y = 22;
    for (const auto& [term, name] : ids) {
        Caption(read, T(term), 8, y, 110);
        // Read-only: these boxes show values and cannot be typed into.
        Edit(read, QString::fromLatin1(name), 120, y, 60, 3)->setReadOnly(true);
        y += kRow;
    }
    Caption(read, QStringLiteral("Patch check:"), 8, y, 110);
    // A read-only box of up to four characters.
    Edit(read, QStringLiteral("edt_PatCodeCk"), 120, y, 60, 4)->setReadOnly(true);
}

}  // namespace

// The layout fits the 1256 x 680 window the navigation sets. The logo strip spans the top 40 px,
// the tabs take 1004 x 604 at (10, 50), the factory buttons form a column at x 1024, and the hint
// line sits at y 656.
void BuildEngineeringPage(QWidget* page) {
    auto* logo = Picture(page, QStringLiteral("Img_EngineerLogo"));
    logo->setGeometry(0, 0, 1256, 40);
    auto* title = new QLabel(T(7), page);
    title->setObjectName(QStringLiteral("lbl_EngineerTitle"));
    title->setGeometry(14, 8, 400, 24);
    // Mouse events pass through the title to the logo picture under it.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont big = title->font();
    // Four points larger than the default, and bold.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);

    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("Pg_Parameter"));
    // The program's dark look; what a sheet shows but does not take stays readable.
    page->setStyleSheet(QStringLiteral(
        "QTabWidget::pane { background: #232327; border: 1px solid #3A3B3F; }"
        "QTabBar::tab { background: #2A2B30; color: #E1E1E1; padding: 5px 16px;"
        " border: 1px solid #3A3B3F; border-bottom: none; }"
        "QTabBar::tab:selected { background: #015385; }"
        "QGroupBox { color: #FF8A1F; border: 1px solid #3A3B3F; border-radius: 3px;"
        " margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
        "QLabel, QCheckBox { color: #E1E1E1; }"
        "QLabel:disabled, QCheckBox:disabled { color: #9A9BA0; }"
        "QLineEdit, QComboBox { background: #1E1F23; color: #E1E1E1; border: 1px solid #3A3B3F;"
        " border-radius: 2px; padding: 0 4px; }"
        "QLineEdit:disabled, QComboBox:disabled { color: #B4B5B9; background: #28292D; }"
        "QComboBox:hover, QLineEdit:focus { border-color: #FF8A1F; }"
        "QComboBox::drop-down { border: none; width: 16px; }"
        "QComboBox QAbstractItemView { background: #1E1F23; color: #E1E1E1;"
        " selection-background-color: #015385; }"
        "QPushButton { background: #2A2B30; color: #E1E1E1; border: 1px solid #3A3B3F;"
        " border-radius: 3px; padding: 0 4px; }"
        "QPushButton:hover { border-color: #FF8A1F; }"
        "QPushButton:disabled { color: #9A9BA0; }"
        "QListWidget { background: #1E1F23; color: #E1E1E1; border: 1px solid #3A3B3F; }"));
    tabs->setGeometry(10, 50, 1004, 604);
    // The sheets are created without a parent; addTab gives them to the tab widget.
    auto* op = new QWidget;
    op->setObjectName(QStringLiteral("ts_Operator"));
    auto* gun = new QWidget;
    gun->setObjectName(QStringLiteral("ts_Gun"));
    auto* eng = new QWidget;
    eng->setObjectName(QStringLiteral("ts_Engineer"));
    tabs->addTab(op, QStringLiteral("Operator"));
    tabs->addTab(gun, QStringLiteral("Gun Confirm"));
    tabs->addTab(eng, QStringLiteral("Advanced"));
    BuildOperator(op);
    BuildGun(gun);
    BuildEngineer(eng);
    // The chip's own settings are shown to the factory, never edited here.
    eng->setEnabled(false);
    // Gun Confirm and Advanced stay built but hidden, so only the Operator tab shows.
    tabs->setTabVisible(1, false);
    tabs->setTabVisible(2, false);

    const std::pair<const char*, int> factory[] = {
        {"Btn_Save_6", 9},           {"Btn_Load_6", 8},          {"Btn_Default", 10},
        {"Btn_ImportBaseMacro", 11}, {"Btn_ImportGunMacro", 12}, {"Btn_PatchCode", 13}};
    // Six buttons from y 60, 34 px apart: Save at 60, Load at 94, Default at 128, and so on.
    int y = 60;
    for (const auto& [name, term] : factory) {
        Button(page, QString::fromLatin1(name), T(term), QRect(1024, y, 220, 28));
        y += 34;
    }
    for (const char* name :
         {"Btn_Default", "Btn_ImportBaseMacro", "Btn_ImportGunMacro", "Btn_PatchCode"}) {
        // Found by the object names Button gave them just above. This leaves only Save and Load
        // visible.
        page->findChild<QWidget*>(QString::fromLatin1(name))->hide();
    }
    Picture(page, QStringLiteral("Img_Result"))->hide();
    auto* content = new QLabel(page);
    content->setObjectName(QStringLiteral("lbl_Content"));
    // The hint line, below the tab control.
    content->setGeometry(10, 656, 1000, 20);
}

}  // namespace orvandesk::pages
