/*
 * Builds the skin description of the pellisdesk window: the default picture of each picture
 * control, the caption text id of each control, the picture kinds that give buttons their hover
 * and press looks, and a layout pass. The layout pass runs PellisLayout, which places and styles
 * the window's controls from the layout keys for the current page mark. It also fills a
 * LayoutValues object with colours, the bar step and the macro name height. That object is shared
 * through a shared_ptr between the pass and the skin's values_ member. The pass resets it before
 * each run.
 */
#include "pellisdesk/skin/PellisSkin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <utility>

#include "common/shell/DefaultImages.h"
#include "common/shell/LayoutHelpers.h"

namespace pellis::skin {

namespace {

using Kind = shell::ButtonKind;

QString N(int n) {
    return QString::number(n);
}

// Page marks 1 to 6 index this list through PageStripBase; for example, mark 4 gives "Adv".
const QStringList kPageStrip = {"Main", "Switch", "Fixed", "Adv", "Breath", "Macro"};
const QStringList kFamilyA = {"Reset", "Apply", "Confirm", "Exit"};
const QStringList kMacroButtons = {"Record", "Rename",    "Clear",     "ExportOne", "ExportAll",
                                   "Delete", "ImportOne", "ImportAll", "Insert"};
// Each strip has ten bar pictures, Img_<strip>1 to Img_<strip>10. The first three strips lie on
// the advanced page and the last four on the lighting page.
const QStringList kStrips = {"Spd", "DbSpd", "ScrSpd", "Off", "Raise", "On", "Fall"};

void LoadDefaultImages(shell::Controls& controls, const shell::ResourceStore& store) {
    shell::PictureLoader l(controls, store);
    // The four content pictures, Img_P1 to Img_P4, start from L1_Back1 to L1_Back4.
    for (int p = 1; p <= 4; ++p) l.one("Img_P" + N(p), "L1_Back" + N(p));
    for (const QString& base : kFamilyA) l.one("Img_" + base, "BtnS_01");
    l.one("Img_Main", "SetS_03");
    l.one("Img_Lang1", "SetS_03");
    for (const char* base : {"Img_Switch", "Img_Fixed", "Img_Adv", "Img_Breath", "Img_Macro",
                             "Img_Save", "Img_Load", "Img_Lang2", "Img_Lang3"}) {
        l.one(base, "SetS_01");
    }
    l.one("Img_Exit1", "ExitS_01");
    l.one("Img_Mini", "MiniS_01");
    l.one("Img_Web", "WebS_01");
    for (int k = 1; k <= 12; ++k) l.one("Img_Key" + N(k), "KeyS_01");
    for (int k = 1; k <= 8; ++k) l.one("Img_DPI" + N(k), "Bar2_D");
    // Seven strips of ten give 70 bar pictures, all starting as Bar1_D.
    for (const QString& strip : kStrips) {
        for (int k = 1; k <= 10; ++k) l.one("Img_" + strip + N(k), "Bar1_D");
    }
    for (const QString& b : kMacroButtons) l.one("Img_" + b, "MacroS_01");
    l.one("Img_InsertStart", "MacroS_01");
    l.one("Img_OK", "MacroBtnS_01");
    l.one("Img_Cancel", "MacroBtnS_01");
    l.one("Img_InsertBase", "InsertDelayBase");
    // Both the plain and the Insert versions of the three delay options get pictures. RecDelay
    // uses RdS_E, while DelayTime and NoDelay use RdS_D.
    for (const char* prefix : {"Img_", "Img_Insert"}) {
        l.one(QString(prefix) + "RecDelay", "RdS_E");
        l.one(QString(prefix) + "DelayTime", "RdS_D");
        l.one(QString(prefix) + "NoDelay", "RdS_D");
    }
    l.one("Img_csMode1", "Col_F");
    l.one("Img_csMode2", "Col_F");
}

void Captions(shell::TextPlacer& t) {
    // Each pair gives a control its caption from a string id. Btn_InsertStart reuses Str400, the
    // same id as Btn_Record.
    const std::pair<const char*, const char*> ids[] = {
        {"Btn_Apply", "Str001"},       {"Btn_Confirm", "Str002"},    {"Btn_Reset", "Str003"},
        {"Btn_Exit", "Str004"},        {"Btn_Main", "Str005"},       {"Btn_Switch", "Str006"},
        {"Btn_Fixed", "Str007"},       {"Btn_Adv", "Str008"},        {"Btn_Breath", "Str009"},
        {"Btn_Macro", "Str010"},       {"Btn_Save", "Str011"},       {"Btn_Load", "Str012"},
        {"Btn_Lang1", "Str013"},       {"Btn_Lang2", "Str014"},      {"Btn_Lang3", "Str015"},
        {"lbl_NoDev", "Str100"},       {"lbl_CheckDev", "Str101"},   {"lbl_TypeError", "Str102"},
        {"lbl_IDError", "Str103"},     {"lbl_SpdTitle", "Str300"},   {"lbl_DbSpdTitle", "Str301"},
        {"lbl_ScrSpdTitle", "Str302"}, {"lbl_CpiTitle", "Str303"},   {"lbl_RateTitle", "Str304"},
        {"rb_Rep1", "Str305"},         {"rb_Rep2", "Str306"},        {"lbl_LightTitle", "Str308"},
        {"rb_Random", "Str309"},       {"rb_Colorful", "Str310"},    {"rb_Custom", "Str311"},
        {"rb_LEDColMode1", "Str312"},  {"rb_LEDColMode2", "Str313"}, {"lbl_OffTitle", "Str314"},
        {"lbl_RaiseTitle", "Str315"},  {"lbl_OnTitle", "Str316"},    {"lbl_FallTitle", "Str317"},
        {"lbl_FireModes", "Str318"},   {"lbl_FireCount", "Str319"},  {"lbl_FireInterval", "Str320"},
        {"lbl_FKMode1", "Str323"},     {"lbl_FKMode2", "Str324"},    {"lbl_FKMode3", "Str325"},
        {"lbl_FKMode4", "Str326"},     {"Btn_Record", "Str400"},     {"Btn_Rename", "Str402"},
        {"Btn_Clear", "Str403"},       {"Btn_ExportOne", "Str404"},  {"Btn_ExportAll", "Str405"},
        {"Btn_ImportOne", "Str406"},   {"Btn_ImportAll", "Str407"},  {"Btn_Delete", "Str408"},
        {"Btn_Insert", "Str409"},      {"lbl_Delay", "Str417"},      {"lbl_s_A", "Str418"},
        {"Btn_InsertStart", "Str400"}, {"Btn_OK", "Str420"},         {"Btn_Cancel", "Str421"},
    };
    for (const auto& [name, id] : ids) t.captionId(QString::fromLatin1(name), id);
    // The insert list gets four entries, Str410 to Str413.
    t.fillList("CB_Insert", {"Str410", "Str411", "Str412", "Str413"});
    // Each delay option's caption is its text preceded by five spaces, for both the plain and the
    // Insert group.
    for (const char* prefix : {"IB_", "IB_Insert"}) {
        t.optionCaption(QString(prefix) + "RecDelay", QString(5, ' ') + t.text("Str414"));
        t.optionCaption(QString(prefix) + "DelayTime", QString(5, ' ') + t.text("Str415"));
        t.optionCaption(QString(prefix) + "NoDelay", QString(5, ' ') + t.text("Str416"));
    }
}

// The labels are a regular expression over control names. A kind made without a press picture
// carries an empty press name.
Kind PictureKind(const char* name, const char* labels, const char* enter, const char* leave,
                 const char* press = "") {
    Kind k;
    k.name = QString::fromLatin1(name);
    k.labels = QRegularExpression(QString::fromLatin1(labels));
    k.enter = QString::fromLatin1(enter);
    k.leave = QString::fromLatin1(leave);
    k.press = QString::fromLatin1(press);
    return k;
}

std::vector<Kind> ButtonKinds() {
    std::vector<Kind> kinds;
    // A: confirm, apply, reset and exit, with their pressed look.
    Kind a = PictureKind("A", "^Btn_(Reset|Apply|Confirm|Exit)$", "BtnS_02", "BtnS_01", "BtnS_03");
    a.freeze = Kind::Freeze::StatusRefresh;
    kinds.push_back(a);
    // B: the pages and key sets; no hover while no mouse is connected.
    Kind b = PictureKind("B", "^Btn_(Main|Switch|Fixed|Adv|Breath|Macro)$", "SetS_02", "SetS_01");
    b.freeze = Kind::Freeze::StatusRefreshOrNoDevice;
    b.afterLeave = Kind::AfterLeave::CurrentPageSelected;
    kinds.push_back(b);
    // Save and Load share the name and pictures of the page buttons but get neither freeze nor
    // afterLeave.
    Kind b2 = PictureKind("B", "^Btn_(Save|Load)$", "SetS_02", "SetS_01");
    kinds.push_back(b2);
    // C: key labels.
    kinds.push_back(PictureKind("C", "^Key([1-9]|1[0-2])$", "KeyS_02", "KeyS_01"));
    // D: language buttons.
    Kind d = PictureKind("D", "^Btn_Lang[1-3]$", "SetS_02", "SetS_01");
    d.freeze = Kind::Freeze::StatusRefreshOrPageOneOverlay;
    d.afterLeave = Kind::AfterLeave::ActiveLanguageSelected;
    kinds.push_back(d);
    kinds.push_back(PictureKind("I", "^Btn_Exit1$", "ExitS_02", "ExitS_01"));
    kinds.push_back(PictureKind("J", "^Btn_Mini$", "MiniS_02", "MiniS_01"));
    // The Web button's hover picture is WebS_03 and its pressed picture is WebS_02.
    kinds.push_back(PictureKind("Web", "^Btn_Web$", "WebS_03", "WebS_01", "WebS_02"));
    kinds.push_back(PictureKind("Macro",
                                "^Btn_(Record|Rename|Clear|ExportOne|ExportAll|Delete|ImportOne|"
                                "ImportAll|Insert|InsertStart)$",
                                "MacroS_02", "MacroS_01", "MacroS_03"));
    kinds.push_back(
        PictureKind("G", "^Btn_(OK|Cancel)$", "MacroBtnS_02", "MacroBtnS_01", "MacroBtnS_03"));
    return kinds;
}

// The layout families. Each reads only its own keys; the controls it places
// were made by the window.

// The family's disabled look: grey text; edit boxes and lists also on a
// lighter ground.
const QColor kDisabledText(0x9A, 0x9B, 0xA0);
// Edit boxes and lists take this rule through a style sheet in boxes(); other controls get only
// the grey text through DisabledLook.
constexpr char kDisabledBoxRule[] = "color: #B4B5B9; background-color: #28292D;";

// Greys the text of the disabled state for window, text and button roles.
void DisabledLook(QWidget* control) {
    QPalette palette = control->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    // The palette is replaced only when one of those colours differs from what the control already
    // has.
    if (palette != control->palette()) control->setPalette(palette);
}

class PellisLayout {
public:
    PellisLayout(shell::LayoutPlacer& placer, int pageMark, LayoutValues& values)
        : p_(placer), pageMark_(pageMark), v_(values) {}

    // boxes() runs last, so the edit colours it sets override any text colour that style() gave
    // the same line edits or lists earlier.
    void run() {
        familyA();
        familyB();
        noDevicePage();
        keyPage();
        advancedPage();
        lightingPage();
        macroPage();
        boxes();
    }

private:
    QWidget* w(const QString& name) const { return p_.w(name); }
    int num(const QString& key) const { return p_.num(key); }

    // Font size and colour of a family's captions.
    void style(const QStringList& names, const QString& size, const QString& colour) {
        // The size and colour keys are read once for the whole group. Names with no control are
        // skipped.
        const int points = num(size);
        const shell::ColourRef c = p_.colour(colour);
        for (const QString& n : names) {
            if (QWidget* control = w(n)) {
                shell::SetFontSize(control, points);
                shell::SetTextColour(control, c);
                DisabledLook(control);
            }
        }
    }
    void pair(const QString& base) {
        // The picture and its button are both placed at the button's own XY key.
        p_.placePair("Img_" + base, "Btn_" + base, p_.readXY("Btn_" + base));
    }
    void places(const QStringList& names) {
        // Each control is placed from the key that carries its own name.
        for (const QString& n : names) p_.placeXY(n, n);
    }

    void familyA() {
        QStringList labels;
        for (const QString& b : kFamilyA) {
            pair(b);
            labels << "Btn_" + b;
        }
        style(labels, "Size_A", "Color_A");
    }

    void familyB() {
        QStringList labels;
        for (const QString& b : kPageStrip + QStringList{"Save", "Load"}) {
            pair(b);
            labels << "Btn_" + b;
        }
        for (int k = 1; k <= 3; ++k) {
            const QString base = "Lang" + N(k);
            // Unlike the other buttons, the language buttons go through enabledElement, with their
            // picture and caption, rather than through pair.
            p_.enabledElement("Btn_" + base, {w("Img_" + base)}, {w("Btn_" + base)});
            labels << "Btn_" + base;
        }
        style(labels, "Size_B", "Color_B");
        pair("Exit1");
        pair("Mini");
        // All four content pictures share the Img_P point; only which picture each one shows
        // depends on the page.
        const QPoint content = p_.readXY("Img_P");
        for (int n = 1; n <= 4; ++n)
            shell::LayoutPlacer::moveTo(w("Img_P" + N(n)), content.x(), content.y());
        // The content picture of the page shown follows the language's set.
        if (pageMark_ >= 1 && pageMark_ <= 3) p_.setPicture("Img_P1", p_.set("Back1"));
        for (int n = 2; n <= 4; ++n) {
            if (pageMark_ == n + 2) p_.setPicture("Img_P" + N(n), p_.set("Back" + N(n)));
        }
    }

    // Every edit box and list of the pages in the page colours.
    void boxes() {
        const shell::ColourRef text = p_.colour("Color_Edit");
        const shell::ColourRef back = p_.colour("Color_EditBack");
        const shell::ColourRef border = p_.colour("Color_EditBorder");
        QWidget* root = p_.controls().root();
        // Without a root control there is nothing to search, and no box colours are set.
        if (root == nullptr) return;
        for (QWidget* box : root->findChildren<QWidget*>()) {
            // The key menu's macro list looks like the menu (KeyPage styles it).
            if (box->objectName() == QLatin1String("LB_KeyMacro")) continue;
            // mmo_wrscript is taken by its name, whatever its class.
            if (qobject_cast<QLineEdit*>(box) || qobject_cast<QListWidget*>(box) ||
                box->objectName() == QLatin1String("mmo_wrscript")) {
                shell::SetBoxColours(box, text, back, border);
                // The box's sheet names its colours for every state.
                if (!box->objectName().isEmpty()) {
                    // The rule is scoped by object name, so it reaches only this box. A box
                    // without a name cannot be selected this way and is skipped.
                    box->setStyleSheet(
                        box->styleSheet() +
                        QStringLiteral(" #%1:disabled { %2 }")
                            .arg(box->objectName(), QLatin1String(kDisabledBoxRule)));
                }
            }
        }
    }

    void noDevicePage() {
        const QStringList names = {"lbl_NoDev", "lbl_CheckDev", "lbl_TypeError", "lbl_IDError"};
        places(names);
        style(names, "Size_N", "Color_N");
        // The status colour is stored before lbl_CheckDev is restyled, so it holds Color_N rather
        // than the hint colour.
        v_.statusColour = p_.colour("Color_N");
        // Restyling this label after the group leaves it in the hint colour at the same size.
        style({"lbl_CheckDev"}, "Size_N", "Color_N_Hint");
        // A notice box over the key page's drawing.
        const shell::ColourRef back = p_.colour("Color_N_Back");
        for (const QString& n : names) {
            if (QWidget* label = w(n)) shell::SetBackgroundColour(label, back);
        }
    }

    void keyPage() {
        QStringList labels;
        for (int k = 1; k <= 12; ++k) {
            p_.placePair("Img_Key" + N(k), "Key" + N(k), p_.readXY("Key" + N(k)));
            labels << "Key" + N(k);
        }
        style(labels, "Size_C", "Color_C");
        v_.selected = p_.colour("Color_D_Selected");
        v_.notSelected = p_.colour("Color_D_notSelected");
        QStringList fire = {"lbl_FireModes", "lbl_FireCount", "lbl_FireInterval"};
        for (int k = 1; k <= 4; ++k) {
            // Each of the four fire keys adds a mode label, a repeat edit and a delay edit to be
            // placed; only the three titles get the caption style.
            fire << "lbl_FKMode" + N(k) << "Edt_Repeat" + N(k) << "Edt_DelayTime" + N(k);
        }
        places(fire);
        style({"lbl_FireModes", "lbl_FireCount", "lbl_FireInterval"}, "Size_C", "Color_C");
    }

    void advancedPage() {
        QStringList names = {"lbl_CpiTitle", "lbl_RateTitle",  "rb_Rep1",        "rb_Rep2",
                             "lbl_SpdTitle", "lbl_DbSpdTitle", "lbl_ScrSpdTitle"};
        for (int k = 1; k <= 8; ++k) names << "lbl_DPI" + N(k) << "Img_DPI" + N(k);
        places(names);
        style(names, "Size_P", "Color_P");
        // The bar step must be read before bar() runs, because bar() spaces the pictures by it.
        v_.barStep = num("Bar_Step");
        for (const char* strip : {"Spd", "DbSpd", "ScrSpd"}) bar(QString::fromLatin1(strip));
    }

    void lightingPage() {
        QStringList names = {"lbl_LightTitle", "rb_Random",      "rb_Colorful",  "rb_Custom",
                             "rb_LEDColMode1", "rb_LEDColMode2", "lbl_OffTitle", "lbl_RaiseTitle",
                             "lbl_OnTitle",    "lbl_FallTitle"};
        for (const char* mode : {"Mode1", "Mode2"}) {
            // This adds the six colour edits, Edt_Mode1R to Edt_Mode2B.
            for (const char* c : {"R", "G", "B"}) names << "Edt_" + QString(mode) + c;
        }
        places(names);
        style(names, "Size_G", "Color_G");
        for (int m = 1; m <= 2; ++m) {
            const QString n = "cs_Mode" + N(m);
            const QPoint at = p_.readXY(n);
            // A colour mode's picture, control and label all move to the cs_ModeN point. The label
            // name is spelled lbl_csmodeN, as written.
            for (const QString& c : {"Img_csMode" + N(m), n, "lbl_csmode" + N(m)})
                shell::LayoutPlacer::moveTo(w(c), at.x(), at.y());
        }
        for (const char* strip : {"Off", "Raise", "On", "Fall"}) bar(QString::fromLatin1(strip));
    }

    void bar(const QString& strip) {
        // Only the first picture has a key. Picture k sits at origin.x + (k - 1) * step on the
        // same line; for example, with a step of 12, picture 10 lies 108 pixels right of the
        // first.
        const QPoint origin = p_.readXY("Img_" + strip + "1");
        for (int k = 1; k <= 10; ++k)
            shell::LayoutPlacer::moveTo(w("Img_" + strip + N(k)), origin.x() + (k - 1) * v_.barStep,
                                        origin.y());
    }

    void macroPage() {
        for (const char* list : {"LB_MacroName", "LB_macro", "mmo_wrscript"}) {
            // Each list is placed from the key of the same name.
            p_.list(QString::fromLatin1(list), QString::fromLatin1(list));
        }
        QStringList labels;
        for (const QString& b : kMacroButtons) {
            pair(b);
            labels << "Btn_" + b;
        }
        style(labels, "Size_M", "Color_M");
        style({"LB_MacroName", "LB_macro", "mmo_wrscript"}, "Size_M", "Color_M");
        places({"Gb_Delay", "Gb_Insert"});
        v_.macroNameHeight = num("MacroName_H");
    }

    shell::LayoutPlacer& p_;
    int pageMark_;
    LayoutValues& v_;
};

}  // namespace

QString PageStripBase(int pageMark) {
    // A mark outside 1 to 6 gives an empty name.
    if (pageMark < 1 || pageMark > kPageStrip.size()) return {};
    return kPageStrip[pageMark - 1];
}

shell::SkinDescription Description(std::shared_ptr<LayoutValues> values) {
    shell::SkinDescription d;
    d.backgroundControl = QStringLiteral("Img_Base");
    d.backgroundPicture = QStringLiteral("L1_BackGround");
    d.defaultImages = LoadDefaultImages;
    d.orgKind = shell::OrgTableKind::Pellis;
    d.layoutPass = [values](shell::LayoutPlacer& placer, int pageMark) {
        *values = LayoutValues();
        PellisLayout(placer, pageMark, *values).run();
    };
    d.captions = Captions;
    // The twelve key labels, Key1 to Key12, are marked as translated labels.
    for (int k = 1; k <= 12; ++k) d.translatedLabels << "Key" + N(k);
    d.keptTexts = {{20, 22}, {100, 103}, {240, 245}, {800, 839}};
    d.stateImages.kinds = ButtonKinds();
    d.stateImages.pageStrip = kPageStrip;
    d.keptSelections = {QStringLiteral("CB_Insert")};
    d.hiddenOnLanguageSwitch = {QStringLiteral("Gb_Insert")};
    return d;
}

PellisSkin::PellisSkin(QWidget* root, shell::ResourceStore& store, shell::ShellHost& host,
                       QObject* parent)
    : PellisSkin(std::make_shared<LayoutValues>(), root, store, host, parent) {}

PellisSkin::PellisSkin(std::shared_ptr<LayoutValues> values, QWidget* root,
                       shell::ResourceStore& store, shell::ShellHost& host, QObject* parent)
    : shell::Skin(root, store, host, Description(values), parent), values_(std::move(values)) {}

}  // namespace pellis::skin
