/*
 * Applies the layout table of the active language to the window: OrvanLayout forwards each read
 * and placement to the shell's LayoutPlacer, and its family methods run in a fixed order, each
 * styling and positioning one page or control group. Values that other code needs after the pass
 * (insets, enabled key-set buttons, menu and macro colours, text sizes) are written into the
 * LayoutValues passed in. Some families read what earlier ones stored: familyJ and the fire-page
 * groups use colours that familyF sets, so run() must keep F before J. IsPageStripName builds its
 * pattern from the same name lists that families A and B style.
 */
#include "orvandesk/skin/OrvanLayoutPass.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QRegularExpression>

#include "common/shell/SkinStyle.h"

namespace orvan::skin {

namespace {

// Family A names styled with Size_A and Color_A. These lists, with kFamilyB and kStripOthers, also
// make up IsPageStripName's pattern, so a name added here is also skipped by every page text pass.
const QStringList kFamilyA = {"Confirm1", "Confirm2", "Confirm3", "Exit2"};
const QStringList kFamilyB = {"Main",     "Switch", "Fixed", "Adv",   "Breath", "Macro", "Update",
                              "Engineer", "Save",   "Load",  "Lang1", "Lang2",  "Lang3"};
const QStringList kStripOthers = {"Exit1", "Mini", "Web"};

// Key numbers of the table follow the on-screen list, not the button numbers.
constexpr int kKeyControlOfTableKey[12] = {1, 4, 7, 2, 5, 8, 3, 6, 9, 10, 11, 12};

// Key menu panels that all get the O_L_W width in familyG; Pnl_Main and Pnl_Special take their own
// widths.
const QStringList kOtherMenus = {"Pnl_MseKey",   "Pnl_Media",  "Pnl_WWW",  "Pnl_MyPC",
                                 "Pnl_FireKey",  "Pnl_CPIKey", "Pnl_ACPI", "Pnl_Profile",
                                 "Pnl_AdjustXY", "Pnl_Fire"};
// Macro list menus. familyF recolours the panel and each of its direct child widgets.
const QStringList kMacroListMenus = {"Pnl_PCMacro", "Pnl_DevMacro", "Pnl_DevContent",
                                     "Pnl_DevFireMacro", "Pnl_DevFireContent"};

QString N(int n) {
    return QString::number(n);
}

// The page strip, the overlays and the menu panels belong to families of
// their own, not to the page's.
bool SkipsPageText(const QString& name) {
    // Returns true for menu panels, Disable_All overlays and page-strip or window-button copies.
    // Each page pass hands it to ForEachPageText, so the page's own Size and Color values reach
    // none of them.
    return name.startsWith(QLatin1String("Pnl_")) ||
           name.startsWith(QLatin1String("Disable_All")) || IsPageStripName(name);
}

// Holds only references to the placer, its controls and the values, so all three must outlive
// run(). The page mark is copied.
class OrvanLayout {
public:
    OrvanLayout(shell::LayoutPlacer& placer, int pageMark, LayoutValues& values)
        : p_(placer), c_(placer.controls()), pageMark_(pageMark), v_(values) {}

    // Pictures come first, so the later placement calls that read picture sizes (firstSize,
    // img->size()) see the pictures of the active set. familyF must precede familyJ because J
    // reads v_.colourF, v_.colourFBack and v_.colourFFont.
    void run() {
        pictures();
        familyA();
        familyB();
        familyC();
        familyG();
        familyD();
        familyE();
        familyF();
        familyI();
        familyJ();
    }

private:
    // Thin forwarders to the placer, so the family code reads as table key plus control name.
    int num(const QString& key) const { return p_.num(key); }
    ColourRef rgb(const QString& prefix) const { return p_.colour(prefix); }
    QWidget* w(const QString& name) const { return p_.w(name); }
    static void moveTo(QWidget* control, int x, int y) {
        shell::LayoutPlacer::moveTo(control, x, y);
    }
    void setPicture(const QString& control, const QString& picture) {
        p_.setPicture(control, picture);
    }
    QString set(const QString& name) const { return p_.set(name); }
    QPoint readXY(const QString& key) const { return p_.readXY(key); }
    void placeXY(const QString& key, const QString& control) { p_.placeXY(key, control); }
    void placePair(const QString& picture, const QString& label, QPoint p) {
        p_.placePair(picture, label, p);
    }
    void placeSwatch(const QString& key, const QString& frame, const QString& shape,
                     const QString& label) {
        p_.placeSwatch(key, frame, shape, label);
    }
    void placeOption(const QString& picture, const QString& label, QPoint p, QPoint d,
                     int grow = -1) {
        p_.placeOption(picture, label, p, d, grow);
    }
    bool enabledElement(const QString& key, const QList<QWidget*>& pictures,
                        const QList<QWidget*>& labels) {
        return p_.enabledElement(key, pictures, labels);
    }
    bool stripElement(const QString& key, const QString& base, int insetLeft = 0,
                      int insetRight = 0) {
        return p_.stripElement(key, base, insetLeft, insetRight);
    }
    void styleCopies(const QStringList& bases, int size, ColourRef c) {
        p_.styleCopies(bases, size, c);
    }
    void slider(const QString& pictureBase, const QString& labelBase, int count, QPoint origin,
                QPoint step) {
        p_.slider(pictureBase, labelBase, count, origin, step);
    }
    QSize firstSize(const QString& name) const { return p_.sizeOf(name); }
    void menuPanel(const QString& name, int width, int size, ColourRef text, ColourRef back,
                   ColourRef border) {
        p_.menuPanel(name, width, size, text, back, border);
    }
    void list(const QString& key, const QString& control) { p_.list(key, control); }

    void pictures() {
        // All six page backgrounds take the set's BackGround picture on every pass.
        for (int page = 1; page <= 6; ++page) setPicture("Img_Base_" + N(page), set("BackGround"));
        const int mark = pageMark_;
        // Only one content picture is reloaded from pageMark. For example, marks 1 to 3 give
        // Img_P1/Back1, mark 4 gives Img_P2/Back2 and mark 6 gives Img_P4/Back4. Any other mark
        // reloads none of Img_P1 to Img_P4.
        if (mark >= 1 && mark <= 3) {
            setPicture("Img_P1", set("Back1"));
        } else if (mark >= 4 && mark <= 6) {
            setPicture("Img_P" + N(mark - 2), set("Back" + N(mark - 2)));
        }
        // Img_P6 is reloaded with Back5 whatever the mark.
        setPicture("Img_P6", set("Back5"));
    }

    void familyA() {
        const int size = num("Size_A");
        const ColourRef colour = rgb("Color_A");
        styleCopies(kFamilyA, size, colour);
        // The enabled results of these elements are ignored. Only family B's first three are kept
        // in the values.
        stripElement("Btn_A2", "Confirm1");
        stripElement("Btn_A3", "Confirm2");
        stripElement("Btn_A5", "Confirm3");
        stripElement("Btn_A4", "Exit1");
        stripElement("Btn_A6", "Exit2");
        stripElement("Btn_A7", "Mini");
    }

    void familyB() {
        const int size = num("Size_B");
        const ColourRef colour = rgb("Color_B");
        v_.colourB = colour;
        styleCopies(kFamilyB, size, colour);
        // The insets are stored first, because every family B strip element and the Engineer
        // labels below are inset by them.
        v_.btnSpaceF = num("Btn_Space_F");
        v_.btnSpaceB = num("Btn_Space_B");
        const int f = v_.btnSpaceF;
        const int b = v_.btnSpaceB;
        // Only these three results are kept, as the enable flags of the key-set buttons.
        v_.mainEnabled = stripElement("Btn_B1", "Main", f, b);
        v_.switchEnabled = stripElement("Btn_B2", "Switch", f, b);
        v_.fixedEnabled = stripElement("Btn_B3", "Fixed", f, b);
        stripElement("Btn_B4", "Adv", f, b);
        stripElement("Btn_B5", "Breath", f, b);
        stripElement("Btn_B11", "Macro", f, b);
        stripElement("Btn_B12", "Update", f, b);
        stripElement("Btn_B6", "Save", f, b);
        stripElement("Btn_B7", "Load", f, b);
        stripElement("Btn_B8", "Lang1", f, b);
        stripElement("Btn_B9", "Lang2", f, b);
        stripElement("Btn_B10", "Lang3", f, b);
        // The Engineer buttons have no keys: placed as the others, then hidden.
        const auto pictures = c_.copies("Img_Engineer");
        const auto labels = c_.copies("Btn_Engineer");
        // The loop runs over labels. A label without a matching picture takes its own size instead
        // of a picture's.
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QWidget* img = i < pictures.size() ? pictures[i] : nullptr;
            const QSize s = img != nullptr ? img->size() : labels[i]->size();
            // For a 100×30 picture with f = 6 and b = 4, the label spans x 16 to 106 at y 10, 90
            // wide and 30 high, inside the picture moved to (10, 10) below.
            labels[i]->setGeometry(10 + f, 10, s.width() - f - b, s.height());
            labels[i]->hide();
        }
        for (QWidget* img : pictures) {
            img->move(10, 10);
            img->hide();
        }
    }

    void familyC() {
        const int size = num("Size_C");
        const ColourRef colour = rgb("Color_C");
        for (int k = 1; k <= 12; ++k) {
            shell::SetFontSize(w("Key" + N(k)), size);
            shell::SetTextColour(w("Key" + N(k)), colour);
        }
        for (int k = 1; k <= 8; ++k) {
            // The combination captions are one point smaller than the key labels.
            shell::SetFontSize(w("IB_ComboKey" + N(k)), size - 1);
            shell::SetTextColour(w("IB_ComboKey" + N(k)), colour);
        }
        placeXY("P1", "Img_P1");
        auto one = [this](const QString& name) {
            QList<QWidget*> list;
            if (QWidget* x = w(name)) list.append(x);
            return list;
        };
        // Table key t places the controls of kKeyControlOfTableKey[t - 1]. For example, table key
        // 2 places Img_Key4 and Key4, and table key 10 places Img_Key10 and Key10.
        for (int t = 1; t <= 12; ++t) {
            const QString key = "Key" + N(kKeyControlOfTableKey[t - 1]);
            enabledElement("Key" + N(t), one("Img_" + key), one(key));
        }
        // All eight options are placed or hidden. Only the eighth result is kept, for the gun-key
        // option.
        for (int k = 1; k <= 8; ++k) {
            const bool on = comboOption(k);
            if (k == 8) v_.comboKey8Enabled = on;
        }
    }

    // A combination option: its label starts at the check picture and keeps
    // its own width, which the text pass fits to the caption.
    bool comboOption(int k) {
        // Either control may be missing: a null picture or label is skipped. A disabled option
        // hides both and reads no position.
        QWidget* img = w("Img_ComboKey" + N(k));
        QWidget* lbl = w("IB_ComboKey" + N(k));
        const bool on = num("ComboKey" + N(k) + "_Enable") == 1;
        if (!on) {
            if (img) img->hide();
            if (lbl) lbl->hide();
            return false;
        }
        const QPoint p = readXY("ComboKey" + N(k));
        if (img) {
            img->move(p);
            img->show();
        }
        if (lbl) {
            // The label takes the check picture's height when there is one, so its text lines up
            // with the check mark.
            lbl->setGeometry(p.x(), p.y(), lbl->width(), img ? img->height() : lbl->height());
            lbl->show();
        }
        return true;
    }

    void familyG() {
        const int size = num("Size_G");
        v_.colourGText = rgb("Color_G");
        const ColourRef back = rgb("Color_G_Back");
        const ColourRef border = rgb("Color_G_Border");
        v_.colourGSF = rgb("Color_G_SF");
        v_.colourGSP = rgb("Color_G_SP");
        // Three table widths: Pnl_Main, Pnl_Special and every other key menu. All share the G size
        // and colours.
        const int main = num("M_L_W");
        const int special = num("SP_L_W");
        const int other = num("O_L_W");
        menuPanel("Pnl_Main", main, size, v_.colourGText, back, border);
        menuPanel("Pnl_Special", special, size, v_.colourGText, back, border);
        for (const QString& name : kOtherMenus) {
            menuPanel(name, other, size, v_.colourGText, back, border);
        }
    }

    void pointerSlider(const QString& key) {
        const QPoint p = readXY(key);
        // Eleven pictures side by side with no gap, each step being the first picture's width.
        // Only these sliders get labels.
        slider("Img_" + key, "lbl_" + key, 11, p, QPoint(firstSize("Img_" + key + "1").width(), 0));
    }
    void dpiSlider(const QString& key, const QString& pictureBase) {
        const QPoint p = readXY(key);
        const int gap = num(key + "_D");
        const QSize s = firstSize(pictureBase + "1");
        // Twelve step pictures. Orientation 1 runs right, each step gap + width. Orientation 0
        // runs upward, each step gap + height: with gap 2 and height 10, each picture sits 12 px
        // above the last. Any other orientation places nothing.
        if (v_.dpiOrientation == 1) {
            slider(pictureBase, {}, 12, p, QPoint(gap + s.width(), 0));
        } else if (v_.dpiOrientation == 0) {
            slider(pictureBase, {}, 12, p, QPoint(0, -(gap + s.height())));
        }
    }

    void familyD() {
        QWidget* page = w("gbPage2");
        const int size = num("Size_D");
        // Every page text except the skipped names gets Size_D. No text colour is set here.
        shell::ForEachPageText(page, SkipsPageText,
                               [size](QWidget* x) { shell::SetFontSize(x, size); });
        // The DPI level labels and the aim DPI label are one point larger than the page text.
        for (int n = 1; n <= 8; ++n) shell::SetFontSize(w("lbl_DPI" + N(n)), size + 1);
        shell::SetFontSize(w("lbl_AIMDPI"), size + 1);
        v_.colourDSelected = rgb("Color_D_Selected");
        v_.colourDNotSelected = rgb("Color_D_notSelected");
        const ColourRef back = rgb("Color_D_Back");
        const ColourRef border = rgb("Color_D_Border");
        for (int k = 1; k <= 3; ++k) {
            // The values in the page's plain text colour, readable on the edit's back.
            shell::SetBoxColours(w("Edt_Repeat" + N(k)), v_.colourDNotSelected, back, border);
            shell::SetBoxColours(w("Edt_DelayTime" + N(k)), v_.colourDNotSelected, back, border);
        }
        placeXY("P2", "Img_P2");
        for (int k = 1; k <= 3; ++k) {
            placeXY("FK" + N(k) + "Cnt", "Edt_Repeat" + N(k));
            placeXY("FK" + N(k) + "Delay", "Edt_DelayTime" + N(k));
            // The continue options take a grow value of 4, which the other options of this page
            // leave at the default of -1.
            placeOption("Img_Fire" + N(k) + "Continue", "lbl_Fire" + N(k) + "Continue",
                        readXY("FK" + N(k) + "Continue"), QPoint(-2, 0), 4);
        }
        for (int k = 1; k <= 4; ++k) {
            placeOption("Img_Rep" + N(k), "lbl_Rep" + N(k), readXY("Rep" + N(k)), QPoint(-4, -2));
        }
        pointerSlider("Spd");
        pointerSlider("DbSpd");
        pointerSlider("ScrSpd");
        placeOption("Img_IsControl", "lbl_IsControl", readXY("IsControl"), QPoint(-8, 0));
        placeOption("Img_IsScreen", "lbl_IsScreen", readXY("IsScreen"), QPoint(-2, 0));
        // Read before the DPI loop, because dpiSlider branches on it and the values were reset to
        // defaults before this pass.
        v_.dpiOrientation = num("DPI_Orientation");
        for (int n = 1; n <= 8; ++n) {
            const QString level = "DPI" + N(n);
            placeSwatch(level + "_Color", "Img_" + level + "Col", "cs_" + level + "Col",
                        "lbl_" + level + "Col");
            placeXY(level + "_Check", "Img_" + level);
            placeXY(level, "lbl_" + level);
            placeXY(level + "_Value", "lbl_" + level + "Value");
            dpiSlider(level + "_Steps", "Img_" + level + "_");
        }
        placeXY("AIMDPI", "lbl_AIMDPI");
        placeXY("AIMDPI_Value", "lbl_AIMDPIValue");
        // The aim DPI steps use the same orientation and gap rule as the eight levels.
        dpiSlider("AIMDPI_Steps", "Img_AIMDPI_");
    }

    void familyE() {
        QWidget* page = w("gbPage3");
        const int size = num("Size_E");
        const ColourRef colour = rgb("Color_E");
        shell::ForEachPageText(page, SkipsPageText, [&](QWidget* x) {
            shell::SetFontSize(x, size);
            shell::SetTextColour(x, colour);
        });
        placeXY("P3", "Img_P3");
        const QPoint p = readXY("StepTime");
        const int gap = num("StepTime_D");
        // Ten step pictures to the right, each step gap + the first picture's width.
        slider("Img_Fall", {}, 10, p, QPoint(gap + firstSize("Img_Fall1").width(), 0));
        for (int k = 1; k <= 6; ++k) {
            placeOption("Img_LED" + N(k), "lbl_LED" + N(k), readXY("LEDMode" + N(k)),
                        QPoint(-4, -2));
        }
        for (int k = 1; k <= 10; ++k) {
            placeSwatch("LEDColor" + N(k), "Img_Col" + N(k), "cs_Col" + N(k), "lbl_Col" + N(k));
        }
    }

    // Three delay options in a column H apart, their labels 2 to the left.
    void delayOptions(const QString& key, const QStringList& names) {
        // With the key at (50, 100) and H = 20, the three options go to (50, 100), (50, 120) and
        // (50, 140).
        const QPoint p = readXY(key);
        const int h = num(key + "_H");
        for (int i = 0; i < names.size(); ++i) {
            placeOption("Img_" + names[i], "IB_" + names[i], p + QPoint(0, i * h), QPoint(-2, 0));
        }
    }

    // The delay and insert groups: their own background and text colour.
    void groupColours(std::initializer_list<const char*> groups) {
        for (const char* group : groups) {
            QWidget* g = w(group);
            // A missing group is skipped.
            if (g == nullptr) continue;
            shell::SetBackgroundColour(g, v_.colourFBack);
            shell::ForEachPageText(g, SkipsPageText,
                                   [this](QWidget* x) { shell::SetTextColour(x, v_.colourFFont); });
        }
    }

    void familyF() {
        QWidget* page = w("gbPage4");
        v_.sizeF = num("Size_F");
        v_.colourF = rgb("Color_F");
        v_.colourFListBack = rgb("Color_F_LBack");
        v_.colourFListBorder = rgb("Color_F_LBorder");
        v_.colourFFont = rgb("Color_F_Font");
        v_.colourFBack = rgb("Color_F_Back");
        // The macro page text takes the F size and colour, which stay in the values for the text
        // of other macro parts.
        shell::ForEachPageText(page, SkipsPageText, [this](QWidget* x) {
            shell::SetFontSize(x, v_.sizeF);
            shell::SetTextColour(x, v_.colourF);
        });
        for (const char* name :
             {"LB_PCMacroName", "LB_MacroName", "LB_macro", "LB_FireMacroName", "LB_FireMacro"}) {
            // Every macro list box gets the page text colour on the list's own background and
            // border.
            shell::SetBoxColours(w(name), v_.colourF, v_.colourFListBack, v_.colourFListBorder);
        }
        groupColours({"Gb_Delay", "Gb_Insert"});
        for (const QString& name : kMacroListMenus) {
            QWidget* panel = w(name);
            if (panel == nullptr) continue;
            shell::SetBackgroundColour(panel, v_.colourFBack);
            // Only direct children are restyled. Widgets nested deeper in a panel keep their look.
            for (QObject* child : panel->children()) {
                if (auto* entry = qobject_cast<QWidget*>(child)) {
                    shell::SetFontSize(entry, v_.sizeF);
                    shell::SetTextColour(entry, v_.colourFFont);
                    shell::SetBackgroundColour(entry, v_.colourFBack);
                }
            }
        }
        placeXY("P4", "Img_P4");
        // Stored for every macro list's row height. It is read before the three lists are placed.
        v_.macroNameHeight = num("MacroNameHeight");
        list("PCMacroName", "LB_PCMacroName");
        list("MseMacroName", "LB_MacroName");
        list("MacroContent", "LB_macro");
        placePair("Img_New", "Btn_New", readXY("BtnNew"));
        placePair("Img_Start", "Btn_Start", readXY("BtnStart"));
        placeXY("DelayTime", "Gb_Delay");
        delayOptions("RecDelay", {"RecDelay", "DelayTime", "NoDelay"});
        placeXY("DelayEdit", "Edt_Delay");
        const QPoint insert = readXY("Insert");
        // The insert group is moved directly. Its base picture and the controls below are then
        // placed from the same or nearby table points.
        moveTo(w("Gb_Insert"), insert.x(), insert.y());
        if (QWidget* base = w("Img_InsertBase")) {
            // Inside the group it sits at (10, 10); beside it, 10 right and down of it.
            const QPoint at =
                base->parentWidget() == w("Gb_Insert") ? QPoint(10, 10) : insert + QPoint(10, 10);
            base->move(at);
        }
        placeXY("InsertList", "CB_Insert");
        delayOptions("InsertRecDelay", {"InsertRecDelay", "InsertDelayTime", "InsertNoDelay"});
        const QPoint delay = readXY("InsertDelayEdit");
        moveTo(w("Edt_InsertDelay"), delay.x(), delay.y());
        // The delay label goes 74 px left and the seconds label 44 px right of the edit, both 2 px
        // lower to line up with its text.
        moveTo(w("lbl_Delay"), delay.x() - 74, delay.y() + 2);
        moveTo(w("lbl_s_A"), delay.x() + 44, delay.y() + 2);
        const QPoint axis = readXY("InsertAxisEdit");
        // The X edit goes 80 px left of the axis point with its label 120 px left. The Y edit sits
        // on the point with its label 32 px left.
        moveTo(w("edt_XAxisValue"), axis.x() - 80, axis.y());
        moveTo(w("lbl_XAxisValue"), axis.x() - 120, axis.y() + 2);
        moveTo(w("edt_YAxisValue"), axis.x(), axis.y());
        moveTo(w("lbl_YAxisValue"), axis.x() - 32, axis.y() + 2);
        // The repeat edit and its label share the Y edit's spot, so the two edits overlap there.
        moveTo(w("edt_Repeat"), axis.x(), axis.y());
        moveTo(w("lbl_Repeat"), axis.x() - 64, axis.y() + 2);
        placePair("Img_InsertStart", "Btn_InsertStart", readXY("InsertBtnStart"));
        placePair("Img_OK", "Btn_OK", readXY("InsertBtnOK"));
        placePair("Img_Cancel", "Btn_Cancel", readXY("InsertBtnCancel"));
    }

    void familyI() {
        QWidget* page = w("gbPage5");
        const int size = num("Size_I");
        const ColourRef colour = rgb("Color_I");
        shell::ForEachPageText(page, SkipsPageText, [&](QWidget* x) {
            shell::SetFontSize(x, size);
            shell::SetTextColour(x, colour);
        });
        shell::SetFontSize(w("lbl_LoadBIN"), size + 2);
        placeXY("P5", "Img_P5");
        placeXY("lbl_BINPath", "lbl_BINPath");
        placeXY("lbl_LoadBin", "lbl_LoadBIN");
        placePair("Img_LoadBIN", "Btn_LoadBIN", readXY("Btn_LoadBin"));
        placePair("Img_Program", "Btn_Program", readXY("Btn_Program"));
        placeXY("Btn_WebLink", "Btn_WebLink");
    }

    void familyJ() {
        QWidget* page = w("gbPage6");
        v_.sizeJ = num("Size_J");
        const ColourRef font = rgb("Color_J_Font");
        const ColourRef back = rgb("Color_J_Back");
        const ColourRef border = rgb("Color_J_Border");
        shell::ForEachPageText(page, SkipsPageText, [&](QWidget* x) {
            shell::SetFontSize(x, v_.sizeJ);
            // The fire page text uses the macro page's colourF from familyF, not Color_J_Font.
            // That colour is used only for the fire edits below.
            shell::SetTextColour(x, v_.colourF);
        });
        for (int k = 1; k <= 3; ++k) {
            for (const QString& edit :
                 {"Edt_FireCnt" + N(k), "Edt_FireX" + N(k), "Edt_FireX" + N(k) + "Offset",
                  "Edt_FireY" + N(k), "Edt_FireY" + N(k) + "Offset", "Edt_FireTime" + N(k)}) {
                shell::SetBoxColours(w(edit), font, back, border);
            }
        }
        // The fire page's delay and insert boxes look like the macro page's.
        groupColours({"GB_FireDelay", "Gb_FireInsert"});
        // The confirm and exit captions are two points above the fire page text.
        shell::SetFontSize(w("Btn_FireConfirm"), v_.sizeJ + 2);
        shell::SetFontSize(w("Btn_FireExit"), v_.sizeJ + 2);
        placeXY("P6", "Img_P6");
        for (int k = 1; k <= 7; ++k) {
            // Seven fire preset pictures with their buttons on top.
            placePair("Img_Fire" + N(k), "Btn_Fire" + N(k), readXY("Fire" + N(k)));
        }
        for (int k = 1; k <= 5; ++k) placeXY("GunMode" + N(k), "Img_GunMode" + N(k));
        placePair("Img_FireSelLeft", "lbl_FireSelLeft", readXY("IsHasLK"));
        for (int k = 1; k <= 3; ++k) {
            placeXY("FireCnt" + N(k), "Edt_FireCnt" + N(k));
            placeXY("FireX" + N(k), "Edt_FireX" + N(k));
            placeXY("FireX" + N(k) + "_Offset", "Edt_FireX" + N(k) + "Offset");
            placeXY("FireY" + N(k), "Edt_FireY" + N(k));
            placeXY("FireY" + N(k) + "_Offset", "Edt_FireY" + N(k) + "Offset");
            placeXY("FireTime" + N(k), "Edt_FireTime" + N(k));
            placeSwatch("FireColor" + N(k), "Img_FireColor" + N(k), "cs_FireColor" + N(k),
                        "IB_FireColor" + N(k));
        }
        placePair("Img_FireConfirm", "Btn_FireConfirm", readXY("FireConfirm"));
        placePair("Img_FireExit", "Btn_FireExit", readXY("FireCancel"));
    }

    shell::LayoutPlacer& p_;
    shell::Controls& c_;
    int pageMark_;
    LayoutValues& v_;
};

}  // namespace

bool IsPageStripName(const QString& objectName) {
    // Built once from the three name lists, e.g. ^(Btn|Img)_(Confirm1|…|Web)(_[1-9])?$. It matches
    // "Btn_Main" and "Img_Main_3", but not "Btn_Main_10" or "Btn_Key1".
    static const QRegularExpression pattern(
        QStringLiteral("^(Btn|Img)_(%1)(_[1-9])?$")
            .arg((kFamilyA + kFamilyB + kStripOthers).join('|')));
    return pattern.match(objectName).hasMatch();
}

void RunLayoutPass(shell::LayoutPlacer& placer, int pageMark, LayoutValues& values) {
    // A fresh layout object per pass. All state lives in the placer and the values.
    OrvanLayout(placer, pageMark, values).run();
}

}  // namespace orvan::skin
