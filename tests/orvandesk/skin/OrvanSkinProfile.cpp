/*
 * Builds the orvandesk test profile from three parts: a widget tree, a resource filler and a skin
 * factory. The widget tree has the object names that the skin and the tests look up, spread over
 * pages gbPage1 to gbPage6. The resource filler inserts pictures of fixed sizes and up to three
 * language texts read from Qt resources. OrvanProfile bundles both with a factory that builds an
 * OrvanSkin over a root widget, store and host. Every lookup goes by object name, so a renamed
 * widget here silently drops it from whatever the skin or a test finds by that name.
 */
#include "OrvanSkinProfile.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"

namespace orvantest {

namespace {

// Decimal text of n, used to build numbered names such as "gbPage3" or "Key12".
QString N(int n) {
    return QString::number(n);
}

// Creates T as a Qt child of parent, so the parent's destruction deletes it, and sets the object
// name used for lookup; the returned pointer does not own the widget.
template <class T>
T* Make(QWidget* parent, const QString& name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// A picture and its label under the same parent, as the skin pairs them, e.g. "Img_Key1" with
// "Key1".
void Pair(QWidget* page, const QString& picture, const QString& label) {
    Make<shell::SkinPicture>(page, picture);
    Make<shell::SkinLabel>(page, label);
}

// Pictures with the sizes of the shipped artwork, and the fixture languages.
void FillFixtureResources(shell::ResourceStore& store) {
    // State pictures go in first; the sized pictures below are then added to the same store.
    shelltest::FillStatePictures(store);
    std::vector<shelltest::PictureSize> pictures = {
        {"Update", {540, 102}},
        {"L1_BackGround", {1030, 662}},
        {"L2_BackGround", {1030, 662}},
        {"L3_BackGround", {23, 4}},
    };
    // Page sizes for Back1..Back5, indexed by p - 1; set 3 uses 23x4 instead, e.g. L2_Back3 gets
    // 801x375 and L3_Back3 gets 23x4.
    const QSize pages[] = {{680, 380}, {800, 374}, {801, 375}, {800, 374}, {720, 650}};
    for (int set = 1; set <= 3; ++set) {
        for (int p = 1; p <= 5; ++p) {
            pictures.push_back({QStringLiteral("L%1_Back%2").arg(set).arg(p),
                                set == 3 ? QSize(23, 4) : pages[p - 1]});
        }
    }
    // Fourteen fire pictures named Gun1_01 .. Gun7_02, all 120x56.
    for (int k = 1; k <= 7; ++k) {
        for (int s = 1; s <= 2; ++s) {
            pictures.push_back({QStringLiteral("Gun%1_0%2").arg(k).arg(s), {120, 56}});
        }
    }
    shelltest::InsertPictures(store, pictures);
    // A language file that fails to open is skipped, leaving its LANGn key absent; the text is
    // read as UTF-8 and stored as a UTF-16 resource.
    for (int n = 1; n <= 3; ++n) {
        QFile file(QString(":/shelltest/lang%1.txt").arg(n));
        if (file.open(QIODevice::ReadOnly)) {
            store.insert(QString("LANG%1").arg(n),
                         shelltest::Utf16Resource(QString::fromUtf8(file.readAll())));
        }
    }
}

}  // namespace

std::unique_ptr<QWidget> MakeOrvanFixtureWindow() {
    auto window = std::make_unique<QWidget>();
    window->setObjectName("TForm1");
    window->resize(1030, 662);
    // Slot 0 stays null so that pages[p] is gbPage p; slots 1..6 are filled below.
    QWidget* pages[7] = {};
    for (int p = 1; p <= 6; ++p) {
        pages[p] = Make<QWidget>(window.get(), "gbPage" + N(p));
        pages[p]->resize(1030, 662);
        Make<shell::SkinPicture>(pages[p], "Img_Base_" + N(p));
    }
    // The page strip exists on pages 1 to 5 only: 16 picture/label pairs per page plus a
    // Disable_All label, so page 6 has none.
    for (int n = 1; n <= 5; ++n) {
        for (const char* base :
             {"Main", "Switch", "Fixed", "Adv", "Macro", "Save", "Load", "Lang1", "Lang2", "Lang3",
              "Mini", "Exit1", "Confirm1", "Confirm2", "Engineer", "Web"}) {
            Pair(pages[n], QString("Img_%1_%2").arg(base).arg(n),
                 QString("Btn_%1_%2").arg(base).arg(n));
        }
        Make<QLabel>(pages[n], "Disable_All_" + N(n));
    }
    // Hidden radio buttons for languages 1..3; the language switch test expects rb_Lang2 to end up
    // checked.
    for (int k = 1; k <= 3; ++k) Make<QRadioButton>(window.get(), "rb_Lang" + N(k))->hide();

    // Page 1 holds twelve key pairs, eight combination options and a Pnl_Main panel with a sized
    // Key_Left and an offset ST_Special inside it.
    QWidget* keys = pages[1];
    Make<shell::SkinPicture>(keys, "Img_P1");
    for (int k = 1; k <= 12; ++k) Pair(keys, "Img_Key" + N(k), "Key" + N(k));
    for (int k = 1; k <= 8; ++k) Pair(keys, "Img_ComboKey" + N(k), "IB_ComboKey" + N(k));
    auto* menu = Make<QWidget>(keys, "Pnl_Main");
    menu->resize(100, 170);
    Make<QLabel>(menu, "Key_Left")->resize(50, 24);
    Make<QLabel>(menu, "ST_Special")->move(10, 24);

    QWidget* adv = pages[2];
    Make<shell::SkinPicture>(adv, "Img_P2");
    // Twelve DPI slider pictures; the skin positions them, and the shipped test expects x = 602 +
    // 20 * (i - 1).
    for (int i = 1; i <= 12; ++i) Make<shell::SkinPicture>(adv, "Img_DPI1_" + N(i));
    Make<QLabel>(adv, "lbl_DPI1")->setText("DPI1");
    Make<QLabel>(adv, "lbl_DPI1Value");
    // Eleven pointer speed steps, each labelled with its own number.
    for (int i = 1; i <= 11; ++i) {
        Make<shell::SkinPicture>(adv, "Img_Spd" + N(i));
        Make<QLabel>(adv, "lbl_Spd" + N(i))->setText(N(i));
    }
    Make<QLineEdit>(adv, "Edt_Repeat1");
    Pair(adv, "Img_Rep1", "lbl_Rep1");

    // Pages 3 and 5 get only their base picture and the strip.
    QWidget* macro = pages[4];
    Make<shell::SkinPicture>(macro, "Img_P4");
    Pair(macro, "Img_New", "Btn_New");
    Make<QComboBox>(macro, "CB_Insert");
    Make<QGroupBox>(macro, "Gb_Delay");

    QWidget* fire = pages[6];
    Make<shell::SkinPicture>(fire, "Img_P6");
    for (int k = 1; k <= 2; ++k) Pair(fire, "Img_Fire" + N(k), "Btn_Fire" + N(k));
    Pair(fire, "Img_FireConfirm", "Btn_FireConfirm");
    Make<QLineEdit>(fire, "Edt_FireCnt1");
    // The delay edit is a child of the group box, so hiding the group also hides the edit.
    auto* fireDelay = Make<QGroupBox>(fire, "GB_FireDelay");
    Make<QLineEdit>(fireDelay, "Edt_FireDelay");
    return window;
}

shelltest::SkinProfile OrvanProfile() {
    shelltest::SkinProfile p;
    p.name = "Orvandesk";
    p.makeWindow = MakeOrvanFixtureWindow;
    p.fixtureRoot = QStringLiteral(":/shelltest");
    p.fixtureResources = FillFixtureResources;
    // Wraps a new OrvanSkin in the base Skin pointer that the shared suites expect.
    p.makeSkin = [](QWidget* root, shell::ResourceStore& store, shell::ShellHost& host) {
        return std::unique_ptr<shell::Skin>(new orvan::skin::OrvanSkin(root, store, host));
    };
    return p;
}

}  // namespace orvantest
