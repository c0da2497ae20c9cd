/*
 * Builds every control of the main window once, in a fixed order: the frame, the four pages, the
 * key page's lock, the menus, the hidden page and language marks, and finally the caller's
 * overlay. Page controls get their page number under kPageProperty, so a page switch can show or
 * hide them as a set. Frame buttons get no page property, so they stay on every page. Other code
 * finds these controls by object name, so the names built here ("Img_" + base, "Btn_" + base,
 * "Key" + k, and so on) must match the names looked up there, for example in KeyPage. Most
 * top-level controls get a size here but no position; only the base picture, the lock and the
 * controls inside the two group boxes are placed here.
 */
#include "pellisdesk/window/Controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/ControlMaking.h"
#include "pellisdesk/skin/PellisSkin.h"
#include "pellisdesk/window/KeyMenu.h"

namespace pellisdesk {

namespace {

using shell::MakeLabel;
using shell::MakeNumberEdit;
using shell::MakePicture;

// Builds numbered object names; for example, "Key" + N(3) gives "Key3".
QString N(int n) {
    return QString::number(n);
}

// Returns the same pointer it gets, so it can wrap a constructor call in one expression.
template <class T>
T* OnPage(T* control, int page) {
    control->setProperty(kPageProperty, page);
    return control;
}

// A picture with the transparent label over it that takes the clicks.
void Button(QWidget* parent, const QString& base, int page = 0) {
    // The picture and the label share the base name, so "Reset" gives Img_Reset and Btn_Reset. The
    // label is created second and so stacks above its sibling picture, which lets it take the
    // clicks.
    auto* picture = MakePicture(parent, "Img_" + base);
    auto* label = MakeLabel(parent, "Btn_" + base);
    label->setAlignment(Qt::AlignCenter);
    // With page 0 nothing is tagged, so frame buttons carry no page property at all.
    if (page != 0) {
        OnPage(picture, page);
        OnPage(label, page);
    }
}

// Returns the label so that callers can change its alignment or cursor afterwards.
shell::SkinLabel* Caption(QWidget* parent, const QString& name, int page, QSize size) {
    auto* label = OnPage(MakeLabel(parent, name), page);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->resize(size);
    return label;
}

// Radio buttons that show the skin's radio pictures.
QRadioButton* Radio(QWidget* parent, QButtonGroup* group, const QString& name, int page) {
    auto* rb = OnPage(new QRadioButton(parent), page);
    rb->setObjectName(name);
    // The indicator images come from the Qt resource paths; RdS_E is for checked and RdS_D for
    // unchecked.
    rb->setStyleSheet(
        QStringLiteral("QRadioButton { background: transparent; spacing: 8px; }"
                       "QRadioButton::indicator { width: 15px; height: 15px; }"
                       "QRadioButton::indicator:checked { image: url(:/res/RdS_E); }"
                       "QRadioButton::indicator:unchecked { image: url(:/res/RdS_D); }"));
    // This is the default size; the lighting page widens its colour-mode radios to 170.
    rb->resize(150, 22);
    // A QButtonGroup is exclusive by default, so only one radio of each group can be checked.
    group->addButton(rb);
    return rb;
}

QListWidget* List(QWidget* parent, const QString& name, int page) {
    auto* list = OnPage(new QListWidget(parent), page);
    list->setObjectName(name);
    // Uniform item sizes and no horizontal scroll bar; ClickFocus means the list takes focus on a
    // click but not by tab.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::ClickFocus);
    return list;
}

QGroupBox* Group(QWidget* parent, const QString& name, QSize size, int page) {
    auto* group = OnPage(new QGroupBox(parent), page);
    group->setObjectName(name);
    group->setFlat(true);
    // The "#name" selector limits the rule to this box so that it does not cascade to its
    // children. With no border, margin or padding, child geometry counts from the box's own
    // corner.
    group->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { border: none; margin: 0px; padding: 0px; }").arg(name));
    group->resize(size);
    return group;
}

// Three pause options, each a lamp picture with its label and a hidden
// radio button that holds the choice.
void PauseOptions(QWidget* group, const QString& prefix) {
    // The rows start at y 8 and are 26 px apart, giving rows at 8, 34 and 60. Each lamp picture
    // sits 2 px below its row, under a 200-px label on the same row.
    int y = 8;
    for (const char* option : {"RecDelay", "DelayTime", "NoDelay"}) {
        // With an empty prefix the names are Img_RecDelay, IB_RecDelay and rb_RecDelay; with
        // "Insert" they are Img_InsertRecDelay and so on.
        const QString name = prefix + QLatin1String(option);
        MakePicture(group, "Img_" + name)->move(8, y + 2);
        auto* label = MakeLabel(group, "IB_" + name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(8, y, 200, 20);
        // These radios have no QButtonGroup. Qt's auto-exclusivity acts among radios that share a
        // parent, and each call gets its own parent, so each set of three is exclusive by itself.
        auto* radio = new QRadioButton(group);
        radio->setObjectName("rb_" + name);
        radio->hide();
        y += 26;
    }
}

void BuildFrame(QWidget* window) {
    // The base picture is created first, so every later sibling stacks above it.
    MakePicture(window, QStringLiteral("Img_Base"))->move(0, 0);
    // Page backgrounds Img_P1 to Img_P4, each tagged with its own page.
    for (int p = 1; p <= 4; ++p) OnPage(MakePicture(window, "Img_P" + N(p)), p);
    for (const char* base :
         {"Reset", "Apply", "Confirm", "Exit", "Main", "Switch", "Fixed", "Adv", "Breath", "Macro",
          "Save", "Load", "Lang1", "Lang2", "Lang3", "Exit1", "Mini", "Web"}) {
        // These buttons pass no page, so they show on every page.
        Button(window, QString::fromLatin1(base));
    }
    for (const char* name : {"lbl_NoDev", "lbl_CheckDev", "lbl_TypeError", "lbl_IDError"}) {
        // A plain label: the skin's labels are see-through, this notice is not.
        auto* label = new QLabel(window);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        // A notice over the key page's drawing, between the two key columns.
        label->resize(440, 24);
        label->hide();
    }
}

void BuildKeyPage(QWidget* window) {
    // Key1 to Key12 are the labels that KeyPage connects to Key_Click; each has a picture under
    // it.
    for (int k = 1; k <= 12; ++k) {
        OnPage(MakePicture(window, "Img_Key" + N(k)), 1);
        auto* key = OnPage(MakeLabel(window, "Key" + N(k)), 1);
        key->setAlignment(Qt::AlignCenter);
    }
    Caption(window, QStringLiteral("lbl_FireModes"), 1, {150, 22});
    Caption(window, QStringLiteral("lbl_FireCount"), 1, {150, 22});
    Caption(window, QStringLiteral("lbl_FireInterval"), 1, {150, 22});
    for (int k = 1; k <= 4; ++k) {
        auto* mode = Caption(window, "lbl_FKMode" + N(k), 1, {90, 22});
        mode->setCursor(Qt::PointingHandCursor);
        auto* repeat = OnPage(MakeNumberEdit(window, "Edt_Repeat" + N(k)), 1);
        // Two digits suit the repeat count, which KeyPage clamps to 2..15.
        repeat->setMaxLength(2);
        repeat->resize(60, 22);
        auto* delay = OnPage(MakeNumberEdit(window, "Edt_DelayTime" + N(k)), 1);
        // Four digits suit the interval, which KeyPage clamps to 1..4094 ms.
        delay->setMaxLength(4);
        delay->resize(60, 22);
    }
}

void BuildPerformancePage(QWidget* window) {
    for (const char* name :
         {"lbl_CpiTitle", "lbl_RateTitle", "lbl_SpdTitle", "lbl_DbSpdTitle", "lbl_ScrSpdTitle"}) {
        Caption(window, QString::fromLatin1(name), 2, {220, 22});
    }
    // Each hidden radio gets the id k (1 to 8), so the group's checked id is the DPI label's
    // number.
    auto* current = new QButtonGroup(window);
    for (int k = 1; k <= 8; ++k) {
        auto* label = Caption(window, "lbl_DPI" + N(k), 2, {80, 22});
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        OnPage(MakePicture(window, "Img_DPI" + N(k)), 2);
        auto* rb = new QRadioButton(window);
        rb->setObjectName("rb_DPI" + N(k));
        rb->hide();
        current->addButton(rb, k);
    }
    auto* rates = new QButtonGroup(window);
    // rb_Rep1 and rb_Rep2 form an exclusive pair of their own.
    Radio(window, rates, QStringLiteral("rb_Rep1"), 2);
    Radio(window, rates, QStringLiteral("rb_Rep2"), 2);
    // This makes three strips of ten pictures each, Img_Spd1 to Img_ScrSpd10, 30 in all.
    for (const char* strip : {"Spd", "DbSpd", "ScrSpd"}) {
        for (int k = 1; k <= 10; ++k)
            OnPage(MakePicture(window, "Img_" + QString(strip) + N(k)), 2);
    }
}

void BuildLightingPage(QWidget* window) {
    for (const char* name :
         {"lbl_LightTitle", "lbl_OffTitle", "lbl_RaiseTitle", "lbl_OnTitle", "lbl_FallTitle"}) {
        Caption(window, QString::fromLatin1(name), 3, {220, 22});
    }
    auto* modes = new QButtonGroup(window);
    for (const char* name : {"rb_Random", "rb_Colorful", "rb_Custom"})
        Radio(window, modes, QString::fromLatin1(name), 3);
    auto* colourModes = new QButtonGroup(window);
    // Each of the two colour modes gets a radio, a picture, a 44×24 frame, a same-sized label for
    // clicks and three channel edits.
    for (int m = 1; m <= 2; ++m) {
        Radio(window, colourModes, "rb_LEDColMode" + N(m), 3)->resize(170, 22);
        OnPage(MakePicture(window, "Img_csMode" + N(m)), 3);
        auto* shape = OnPage(new QFrame(window), 3);
        shape->setObjectName("cs_Mode" + N(m));
        shape->resize(44, 24);
        // Created after the frame and given the frame's size, so it stacks above the frame and
        // takes the clicks for it.
        auto* click = OnPage(MakeLabel(window, "lbl_csmode" + N(m)), 3);
        click->resize(44, 24);
        click->setCursor(Qt::PointingHandCursor);
        for (const char* c : {"R", "G", "B"}) {
            auto* edit = OnPage(MakeNumberEdit(window, "Edt_Mode" + N(m) + c), 3);
            // Three digits per channel, for example Edt_Mode1R, Edt_Mode1G and Edt_Mode1B.
            edit->setMaxLength(3);
            edit->resize(50, 22);
        }
    }
    for (const char* strip : {"Off", "Raise", "On", "Fall"}) {
        for (int k = 1; k <= 10; ++k)
            OnPage(MakePicture(window, "Img_" + QString(strip) + N(k)), 3);
    }
}

void BuildMacroPage(QWidget* window) {
    List(window, QStringLiteral("LB_MacroName"), 4);
    List(window, QStringLiteral("LB_macro"), 4);
    // This edit is hidden and carries no page property, so showing page 4 does not show it.
    auto* script = new QPlainTextEdit(window);
    script->setObjectName(QStringLiteral("mmo_macro"));
    script->hide();
    // The second edit is read-only and belongs to page 4.
    auto* bytes = OnPage(new QPlainTextEdit(window), 4);
    bytes->setObjectName(QStringLiteral("mmo_wrscript"));
    bytes->setReadOnly(true);
    for (const char* base : {"Record", "Rename", "Clear", "ExportOne", "ExportAll", "Delete",
                             "ImportOne", "ImportAll", "Insert"}) {
        Button(window, QString::fromLatin1(base), 4);
    }
    // The delay box is 340×110 on page 4 and holds the three pause rows.
    auto* delay = Group(window, QStringLiteral("Gb_Delay"), {340, 110}, 4);
    PauseOptions(delay, QString());
    auto* delayEdit = MakeNumberEdit(delay, QStringLiteral("Edt_Delay"));
    delayEdit->setMaxLength(5);
    // y 34 puts the edit on the second pause row (DelayTime), to the right of its 200-px label,
    // with the unit label at x 286.
    delayEdit->setGeometry(220, 34, 60, 22);
    auto* unit = MakeLabel(delay, QStringLiteral("lbl_s_A"));
    unit->setGeometry(286, 34, 40, 22);

    // The insert panel opens over the lists on demand; it is not part of
    // the page until then.
    auto* insert = Group(window, QStringLiteral("Gb_Insert"), {240, 190}, 0);
    MakePicture(insert, QStringLiteral("Img_InsertBase"))->move(0, 0);
    auto* choice = new QComboBox(insert);
    choice->setObjectName(QStringLiteral("CB_Insert"));
    choice->setGeometry(10, 8, 220, 22);
    auto* options = new QWidget(insert);
    // The options start at y 32, so their rows fall at 40, 66 and 92 within the panel.
    options->setGeometry(0, 32, 240, 86);
    PauseOptions(options, QStringLiteral("Insert"));
    auto* insertDelay = MakeNumberEdit(insert, QStringLiteral("Edt_InsertDelay"));
    insertDelay->setMaxLength(5);
    // y 92 lines up with the third option row (32 + 60).
    insertDelay->setGeometry(170, 92, 56, 22);
    auto* label = MakeLabel(insert, QStringLiteral("lbl_Delay"));
    label->setGeometry(10, 120, 150, 20);
    Button(insert, QStringLiteral("InsertStart"));
    // Button sets no geometry, so each picture and label pair is looked up by name right after
    // creation and placed on the row at y 150, at x 10, 130 and 184.
    insert->findChild<QWidget*>(QStringLiteral("Img_InsertStart"))->move(10, 150);
    insert->findChild<QWidget*>(QStringLiteral("Btn_InsertStart"))->setGeometry(10, 150, 110, 27);
    Button(insert, QStringLiteral("OK"));
    insert->findChild<QWidget*>(QStringLiteral("Img_OK"))->move(130, 150);
    insert->findChild<QWidget*>(QStringLiteral("Btn_OK"))->setGeometry(130, 150, 44, 27);
    Button(insert, QStringLiteral("Cancel"));
    insert->findChild<QWidget*>(QStringLiteral("Img_Cancel"))->move(184, 150);
    insert->findChild<QWidget*>(QStringLiteral("Btn_Cancel"))->setGeometry(184, 150, 44, 27);
    insert->hide();
}

void BuildMenus(QWidget* window) {
    // The same accent is passed to both panel sets.
    const QString accent = QString::fromLatin1(pellis::skin::kAccent);
    shell::BuildMenuPanels(window, PellisKeyMenu(), accent);
    shell::BuildMenuPanels(window, MainButtonMenu(), accent);
    // The macros a button can play, opened from the macro entry.
    auto* macros = new QListWidget(window);
    macros->setObjectName(QStringLiteral("LB_KeyMacro"));
    macros->setFrameShape(QFrame::Box);
    // The list starts one row high plus 2 px of border; KeyPage later caps its height at 12 rows.
    macros->resize(160, 2 + shell::kMenuRowHeight);
    macros->hide();
}

}  // namespace

void BuildWindow(QWidget* window, const std::function<QWidget*(QWidget*)>& overlay) {
    // Order matters for stacking: siblings created later lie above earlier ones.
    BuildFrame(window);
    BuildKeyPage(window);
    BuildPerformancePage(window);
    BuildLightingPage(window);
    BuildMacroPage(window);
    // The key page's own lock while no mouse is connected: above the key
    // labels and fire fields, below the frame's buttons.
    auto* lock = OnPage(MakeLabel(window, QStringLiteral("Disable")), 1);
    // The lock covers 852×424 px starting at (24, 116) and starts hidden.
    lock->setGeometry(24, 116, 852, 424);
    lock->hide();
    BuildMenus(window);

    // Page and language marks: never shown, exactly one of each checked.
    shell::MakeMarks(window, QStringLiteral("rb_"), 6);
    shell::MakeMarks(window, QStringLiteral("rb_Lang"), 3);
    // The overlay is made last, after every other control of the window.
    overlay(window);
}

}  // namespace pellisdesk
