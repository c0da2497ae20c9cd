/*
 * Describes orvandesk's skin to the shell's generic Skin: the default pictures, the captions by
 * text id, the hover and press picture kinds, and a layout pass. One shared LayoutValues is
 * created per skin. The layout pass refills it and the H kind's colour callback reads it, so the
 * same object is kept in values_ for the rest of the window. The layout pass resets it to defaults
 * before each run, so nothing from an earlier language survives.
 */
#include "orvandesk/skin/OrvanSkin.h"

#include <utility>

#include "common/shell/DefaultImages.h"
#include "orvandesk/skin/OrvanLayoutPass.h"

namespace orvan::skin {

namespace {

using Kind = shell::ButtonKind;

QString N(int n) {
    return QString::number(n);
}

// Page strip bases in page-mark order: mark 1 is Main and mark 8 is Engineer. PageStripBase and
// the state images both rely on this order.
const QStringList kPageStrip = {"Main",   "Switch", "Fixed",  "Adv",
                                "Breath", "Macro",  "Update", "Engineer"};

// The first pictures, from the L1 set and common names. one() fills a single control, while
// copies() fills every copy of a base.
void LoadDefaultImages(shell::Controls& controls, const shell::ResourceStore& store) {
    shell::PictureLoader l(controls, store);
    for (int page = 1; page <= 6; ++page) l.one("Img_Base_" + N(page), "L1_BackGround");
    for (int p = 1; p <= 4; ++p) l.one("Img_P" + N(p), "L1_Back" + N(p));
    // The update page content takes "Update" and Img_P6 takes L1_Back5, unlike the L1_Back n
    // pattern of pages 1 to 4.
    l.one("Img_P5", "Update");
    l.one("Img_P6", "L1_Back5");

    for (const char* base : {"Img_Confirm1", "Img_Confirm2", "Img_Confirm3", "Img_Exit2"}) {
        l.copies(base, "BtnS_01");
    }
    l.copies("Img_Exit1", "ExitS_01");
    l.copies("Img_Mini", "MiniS_01");
    // Img_Main and Img_Lang1 start on SetS_03, where the rest of the strip starts on SetS_01.
    l.copies("Img_Main", "SetS_03");
    l.copies("Img_Lang1", "SetS_03");
    for (const char* base :
         {"Img_Switch", "Img_Fixed", "Img_Adv", "Img_Breath", "Img_Macro", "Img_Update",
          "Img_Engineer", "Img_Save", "Img_Load", "Img_Lang2", "Img_Lang3"}) {
        l.copies(base, "SetS_01");
    }
    for (int k = 1; k <= 12; ++k) l.one("Img_Key" + N(k), "KeyS_01");
    l.one("Img_LoadBIN", "KeyS_01");
    l.one("Img_Program", "KeyS_01");
    l.copies("Img_Web", "WebS_01");
    for (int k = 1; k <= 8; ++k) l.one("Img_ComboKey" + N(k), "CbS_D");
    for (int k = 1; k <= 3; ++k) l.one("Img_Fire" + N(k) + "Continue", "CbS_D");
    for (const char* slider : {"Img_Spd1", "Img_DbSpd1", "Img_ScrSpd1", "Img_Fall1"}) {
        l.one(slider, "Bar1_E");
    }
    for (int n = 1; n <= 8; ++n) l.one("Img_DPI" + N(n) + "_1", "Bar2_E");
    l.one("Img_AIMDPI_1", "Bar2_E");
    for (int n = 1; n <= 8; ++n) l.one("Img_DPI" + N(n) + "Col", "Col_F");
    for (int k = 1; k <= 10; ++k) l.one("Img_Col" + N(k), "Col_F");
    for (int k = 1; k <= 3; ++k) l.one("Img_FireColor" + N(k), "Col_F");
    // Recorded delay is the chosen delay option at start, on both pages.
    for (const char* prefix : {"Img_", "Img_Insert", "Img_Fire"}) {
        // The loop gives the macro, macro-insert and fire delay groups the same start: RecDelay on
        // RdS_E, the other two on RdS_D.
        l.one(QString(prefix) + "RecDelay", "RdS_E");
        l.one(QString(prefix) + "DelayTime", "RdS_D");
        l.one(QString(prefix) + "NoDelay", "RdS_D");
    }
    for (const char* name : {"Img_New", "Img_Start", "Img_InsertStart", "Img_FireStart"}) {
        l.one(name, "MacroS_01");
    }
    for (const char* name : {"Img_OK", "Img_Cancel", "Img_FireOK", "Img_FireCancel"}) {
        l.one(name, "MacroBtnS_01");
    }
    // Preset 1 starts on Gun1_02, the picture the FirePreset kind shows on entry. The others start
    // on their _01 picture.
    l.one("Img_Fire1", "Gun1_02");
    for (int k = 2; k <= 7; ++k) l.one("Img_Fire" + N(k), "Gun" + N(k) + "_01");
    for (int k = 1; k <= 5; ++k) l.one("Img_GunMode" + N(k), "GunMode" + N(k));
    l.one("Img_FireSelLeft", "CbS_E");
    l.one("Img_FireConfirm", "BtnS_01");
    l.one("Img_FireExit", "BtnS_01");
    l.one("Img_FireDelay", "InsertDelayBase");
    l.one("Img_FireInsert", "InsertDelayBase");
}

// Sets every caption from the active language's texts: the strip copies, the option captions
// padded with blanks, the button and label ids of each page, and the two insert lists.
void Captions(shell::TextPlacer& t) {
    const std::pair<const char*, const char*> strip[] = {
        {"Btn_Confirm1", "Str001"}, {"Btn_Confirm2", "Str002"}, {"Btn_Confirm3", "Str016"},
        {"Btn_Exit2", "Str003"},    {"Btn_Main", "Str004"},     {"Btn_Switch", "Str005"},
        {"Btn_Fixed", "Str006"},    {"Btn_Adv", "Str007"},      {"Btn_Breath", "Str008"},
        {"Btn_Macro", "Str014"},    {"Btn_Update", "Str015"},   {"Btn_Save", "Str009"},
        {"Btn_Load", "Str010"},     {"Btn_Lang1", "Str011"},    {"Btn_Lang2", "Str012"},
        {"Btn_Lang3", "Str013"},
    };
    for (const auto& [base, id] : strip) t.captionCopies(base, t.text(id));
    t.captionCopies("Btn_Engineer", QStringLiteral("Engineer"));

    // Combination options: blanks leave room for the check picture.
    for (int k = 0; k < 8; ++k) {
        // Str700 to Str707 for options 1 to 8, each after six blanks. The delay options below use
        // five.
        t.optionCaption("IB_ComboKey" + N(k + 1),
                        QString(6, ' ') + t.text("Str70" + std::to_string(k)));
    }

    const std::pair<const char*, const char*> macroPage[] = {
        {"Btn_NewName", "Str402"},    {"Btn_New", "Str432"},        {"Btn_Start", "Str400"},
        {"Btn_ExportOne", "Str404"},  {"Btn_Export", "Str405"},     {"Btn_ImportOne", "Str406"},
        {"Btn_Import", "Str407"},     {"Btn_Del", "Str408"},        {"Btn_Insert", "Str409"},
        {"Btn_Edit", "Str435"},       {"Btn_NewMacro", "Str432"},   {"Btn_DelMacro", "Str433"},
        {"Btn_DevExport", "Str405"},  {"Btn_DelPCMacro", "Str433"}, {"Btn_AddMacro", "Str434"},
        {"lbl_Delay", "Str417"},      {"lbl_s_A", "Str418"},        {"lbl_XAxisValue", "Str454"},
        {"lbl_YAxisValue", "Str455"}, {"lbl_Repeat", "Str458"},     {"Btn_InsertStart", "Str400"},
        {"Btn_OK", "Str420"},         {"Btn_Cancel", "Str422"},
    };
    for (const auto& [name, id] : macroPage) t.captionId(name, id);
    // The macro insert list has eight entries. The fire page's list below omits Str412 and Str413,
    // leaving six.
    t.fillList("CB_Insert",
               {"Str410", "Str411", "Str412", "Str413", "Str450", "Str451", "Str456", "Str457"});
    t.optionCaption("IB_RecDelay", QString(5, ' ') + t.text("Str414"));
    t.optionCaption("IB_DelayTime", QString(5, ' ') + t.text("Str415"));
    t.optionCaption("IB_NoDelay", QString(5, ' ') + t.text("Str416"));
    t.optionCaption("IB_InsertRecDelay", QString(5, ' ') + t.text("Str414"));
    t.optionCaption("IB_InsertDelayTime", QString(5, ' ') + t.text("Str415"));
    t.optionCaption("IB_InsertNoDelay", QString(5, ' ') + t.text("Str416"));

    t.captionId("lbl_BINPath", "Str442");
    t.captionId("Btn_LoadBIN", "Str440");
    t.captionId("Btn_Program", "Str441");

    const std::pair<const char*, const char*> firePage[] = {
        {"Btn_FireConfirm", "Str620"},    {"Btn_FireExit", "Str621"},
        {"Btn_FireStart", "Str400"},      {"Btn_NewFireName", "Str402"},
        {"Btn_FireDel", "Str408"},        {"Btn_FireInsert", "Str409"},
        {"lbl_FireDelay", "Str417"},      {"lbl_Fires_A", "Str418"},
        {"lbl_FireXAxisValue", "Str454"}, {"lbl_FireYAxisValue", "Str455"},
        {"lbl_FireRepeat", "Str458"},     {"Btn_FireOK", "Str420"},
        {"Btn_FireCancel", "Str422"},     {"IB_FireRecDelay", "Str414"},
        {"IB_FireDelayTime", "Str415"},   {"IB_FireNoDelay", "Str416"},
    };
    for (const auto& [name, id] : firePage) t.captionId(name, id);
    t.captionId("lbl_FireSelLeft", "Str806");
    t.fillList("CB_InsertFire", {"Str410", "Str411", "Str450", "Str451", "Str456", "Str457"});
}

QRegularExpression Labels(const char* pattern) {
    return QRegularExpression(QString::fromLatin1(pattern));
}

// Builds a picture kind from its name, a label pattern and its hover, leave and optional press
// pictures. An empty press means no pressed picture.
Kind PictureKind(const char* name, const char* labels, const char* enter, const char* leave,
                 const char* press = "") {
    Kind k;
    k.name = QString::fromLatin1(name);
    k.labels = Labels(labels);
    k.enter = QString::fromLatin1(enter);
    k.leave = QString::fromLatin1(leave);
    k.press = QString::fromLatin1(press);
    return k;
}

std::vector<Kind> ButtonKinds(const std::shared_ptr<LayoutValues>& values) {
    std::vector<Kind> kinds;
    // A: the restore buttons and the framed close button; only the restore
    // buttons show a pressed picture.
    Kind a = PictureKind("A", "^Btn_Confirm[1-3](_[1-5])?$", "BtnS_02", "BtnS_01", "BtnS_03");
    // Every copy of these buttons takes the state pictures. Hover is frozen during a status
    // refresh.
    a.allCopies = true;
    a.freeze = Kind::Freeze::StatusRefresh;
    kinds.push_back(a);
    // Copies A's settings and swaps in only the Exit2 pattern, clearing the press picture.
    Kind a2 = a;
    a2.labels = Labels("^Btn_Exit2(_[1-5])?$");
    a2.press.clear();
    kinds.push_back(a2);
    // B: page strip, save and load. The strip shows no hover while no mouse
    // is connected: its buttons lead nowhere then.
    Kind b = PictureKind("B", "^Btn_(Main|Switch|Fixed|Adv|Breath|Macro|Update|Engineer)(_[1-5])?$",
                         "SetS_02", "SetS_01");
    // After the pointer leaves, the current page's button is shown as selected again.
    b.freeze = Kind::Freeze::StatusRefreshOrNoDevice;
    b.afterLeave = Kind::AfterLeave::CurrentPageSelected;
    kinds.push_back(b);
    // Save and Load keep B's pictures and leave rule, but stay responsive with no mouse connected.
    Kind b2 = b;
    b2.labels = Labels("^Btn_(Save|Load)(_[1-5])?$");
    b2.freeze = Kind::Freeze::StatusRefresh;
    kinds.push_back(b2);
    // C: key labels of the key page.
    Kind c = PictureKind("C", "^Key([1-9]|1[0-2])$", "KeyS_02", "KeyS_01");
    c.freeze = Kind::Freeze::StatusRefresh;
    kinds.push_back(c);
    // D: language buttons.
    Kind d = PictureKind("D", "^Btn_Lang[1-3](_[1-5])?$", "SetS_02", "SetS_01");
    // Also frozen while the page-one overlay is up. Leaving restores the active language's
    // picture.
    d.freeze = Kind::Freeze::StatusRefreshOrPageOneOverlay;
    d.afterLeave = Kind::AfterLeave::ActiveLanguageSelected;
    kinds.push_back(d);
    // E: load and program buttons of the update page; F: the save-macro button.
    kinds.push_back(PictureKind("E", "^Btn_(LoadBIN|Program)$", "KeyS_02", "KeyS_01"));
    kinds.push_back(PictureKind("F", "^Btn_SaveMacro$", "MacroS_02", "MacroS_01"));
    // G: OK and cancel of the macro insert boxes.
    kinds.push_back(PictureKind("G", "^Btn_(OK|Cancel|FireOK|FireCancel)$", "MacroBtnS_02",
                                "MacroBtnS_01", "MacroBtnS_03"));
    // H: text entries of the macro list menus.
    Kind h;
    h.name = QStringLiteral("H");
    h.labels = Labels(
        "^Btn_(Edit|Del|Insert|FireDel|FireInsert|NewName|ExportOne|Export|ImportOne|Import|"
        "NewMacro|DelMacro|DevExport|DelPCMacro|AddMacro|NewFireName)$");
    // Reads the shared values on each call, so the menu entries follow the latest layout pass's
    // macro colours.
    h.textColours = [values] { return std::pair(values->colourFFont, values->colourFBack); };
    kinds.push_back(h);
    // I: close icon; J: minimise icon, which starts the text rolling.
    Kind i = PictureKind("I", "^Btn_Exit1(_[1-5])?$", "ExitS_02", "ExitS_01");
    i.allCopies = true;
    i.freeze = Kind::Freeze::StatusRefresh;
    kinds.push_back(i);
    Kind j = PictureKind("J", "^Btn_Mini(_[1-5])?$", "MiniS_02", "MiniS_01");
    j.allCopies = true;
    // The minimise icon alone sets startsRolling.
    j.startsRolling = true;
    kinds.push_back(j);
    Kind web = PictureKind("Web", "^Btn_Web(_[1-5])?$", "WebS_03", "WebS_01", "WebS_02");
    web.allCopies = true;
    kinds.push_back(web);
    kinds.push_back(PictureKind("MacroStart", "^Btn_(New|Start|InsertStart|FireStart)$",
                                "MacroS_02", "MacroS_01", "MacroS_03"));
    kinds.push_back(
        PictureKind("FireButton", "^Btn_(FireConfirm|FireExit)$", "BtnS_02", "BtnS_01", "BtnS_03"));
    // Fire presets: the selected one keeps its picture.
    Kind preset = PictureKind("FirePreset", "^Btn_Fire[1-7]$", "Gun%1_02", "Gun%1_01");
    // The presets form one group, so the selected one keeps its picture when the pointer leaves.
    preset.group = QString::fromLatin1(kFirePresetGroup);
    kinds.push_back(preset);
    return kinds;
}

}  // namespace

// Maps a page mark to its strip base, e.g. 6 to "Macro". Marks outside 1 to 8 give an empty
// string.
QString PageStripBase(int pageMark) {
    if (pageMark < 1 || pageMark > kPageStrip.size()) return {};
    return kPageStrip[pageMark - 1];
}

shell::SkinDescription Description(std::shared_ptr<LayoutValues> values) {
    shell::SkinDescription d;
    d.backgroundControl = QStringLiteral("Img_Base_1");
    d.backgroundPicture = QStringLiteral("L1_BackGround");
    d.defaultImages = LoadDefaultImages;
    d.orgKind = shell::OrgTableKind::Orvan;
    // Resets the shared values before each pass, so fields a pass does not set fall back to their
    // defaults.
    d.layoutPass = [values](shell::LayoutPlacer& placer, int pageMark) {
        *values = LayoutValues();
        RunLayoutPass(placer, pageMark, *values);
    };
    d.captions = Captions;
    // The twelve key labels of the key page are listed for translation.
    for (int k = 1; k <= 12; ++k) d.translatedLabels << "Key" + N(k);
    d.ownFontContainers = {QStringLiteral("gbPage7")};  // the engineering page
    d.keptTexts = {{4, 5},     {22, 22},   {100, 108}, {210, 210}, {212, 214},
                   {221, 223}, {231, 233}, {251, 253}, {260, 260}, {277, 277},
                   {300, 311}, {400, 401}, {420, 421}, {430, 430}, {600, 606}};
    // The kinds capture the same shared values as the layout pass.
    d.stateImages.kinds = ButtonKinds(values);
    d.stateImages.pageStrip = kPageStrip;
    d.keptSelections = {QStringLiteral("CB_Insert")};
    d.hiddenOnLanguageSwitch = {QStringLiteral("Gb_Delay")};
    return d;
}

// Creates a fresh LayoutValues and delegates to the other constructor.
OrvanSkin::OrvanSkin(QWidget* root, shell::ResourceStore& store, shell::ShellHost& host,
                     QObject* parent)
    : OrvanSkin(std::make_shared<LayoutValues>(), root, store, host, parent) {}

// The base is built first, so Description receives its copy of values before the pointer is moved
// into values_.
OrvanSkin::OrvanSkin(std::shared_ptr<LayoutValues> values, QWidget* root,
                     shell::ResourceStore& store, shell::ShellHost& host, QObject* parent)
    : shell::Skin(root, store, host, Description(values), parent), values_(std::move(values)) {}

}  // namespace orvan::skin
