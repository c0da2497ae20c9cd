// Page navigation: the guard, the key-set switches (the session sends their
// live writes), the other pages and the engineering page.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "common/shell/StateImages.h"
#include "common/shell/window/MenuTree.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/AdvancedPage.h"
#include "orvandesk/window/EngineeringPage.h"
#include "orvandesk/window/GunPage.h"
#include "orvandesk/window/KeyPage.h"
#include "orvandesk/window/MacroPage.h"
#include "orvandesk/window/MainWindow.h"
#include "orvandesk/window/UpdatePage.h"

namespace orvandesk {

namespace {
// Strip button base names. Their order matches the page marks used below: Adv is mark 4 and
// Engineer mark 8. Each base is reset in ButtonTypeB_1IconInit, recoloured in dimPageStrip and
// searched in showEngineerButtons.
const char* const kNavigationBases[] = {"Main",   "Switch", "Fixed",  "Adv",
                                        "Breath", "Macro",  "Update", "Engineer"};
}  // namespace

// The connection is checked first, so its message shows even in the no-device view. The no-device
// view refuses silently. Key-set switches are also refused while the session is loading, because
// keySetClick sends a live switch to the mouse.
bool TForm1::navigationGuard(bool keySet) {
    if (!connectionUsable()) {
        ShowMessageId("Str022");
        return false;
    }
    if (noDeviceView_) return false;
    if (keySet && session_.loading()) return false;
    return true;
}

void TForm1::setMark(int n) {
    if (QAbstractButton* m = mark(n)) m->setChecked(true);
}

// Shows gbPage<page> and hides the others among 1..7; a page outside 1..7 hides all of them. Every
// page except 7 restores the skin's size and shape, which undoes the 1256 x 680 unmasked window
// the engineering page sets.
void TForm1::showOnlyPage(int page) {
    for (int n = 1; n <= 7; ++n) {
        if (QWidget* p = control("gbPage" + QString::number(n))) p->setVisible(n == page);
    }
    if (page != 7) {
        setFixedSize(skinWidth_, skinHeight_);
        makeShaped();
    }
}

// Resets every strip button's picture to SetS_01 and leaves the no-device view, restoring the
// caption colours if they were dimmed. Every navigation click calls this before drawing its new
// selection.
void TForm1::ButtonTypeB_1IconInit() {
    for (const char* base : kNavigationBases) {
        shell::ShowOnCopies(skin_->controls(), store(), QString::fromLatin1(base),
                            QStringLiteral("SetS_01"));
    }
    if (noDeviceView_) dimPageStrip(false);
    noDeviceView_ = false;
}

void TForm1::dimPageStrip(bool dim) {
    // Grey captions on the unlit strip: nothing there leads anywhere yet.
    constexpr shell::ColourRef kDimmed = 0x6A6864;  // RGB(100, 104, 106)
    // When not dimmed, the captions go back to the skin layout's colourB.
    const shell::ColourRef colour = dim ? kDimmed : skin_->layout().colourB;
    for (const char* base : kNavigationBases) {
        for (QWidget* label : skin_->controls().copies("Btn_" + QString::fromLatin1(base)))
            shell::SetTextColour(label, colour);
    }
}

// Draws SetS_03 on the strip button for pageMark. The callers reset the strip first, so only one
// button shows as selected.
void TForm1::selectStrip(int pageMark) {
    shell::ShowOnCopies(skin_->controls(), store(), orvan::skin::PageStripBase(pageMark),
                        QStringLiteral("SetS_03"));
}

void TForm1::keySetMenuGeometry(int k) {
    // The gun layout applies only to key set 2, and only when the org enables gun display. The
    // same test decides the second argument of SwitchKeySet.
    const bool gunSet = k == 2 && skin_->org().gunDisplay();
    // The gun set grows the main menu from 170 to 194 px and the special menu from 242 to 314 px.
    if (QWidget* m = control(QStringLiteral("Pnl_Main"))) m->resize(m->width(), gunSet ? 194 : 170);
    if (QWidget* s = control(QStringLiteral("Pnl_Special")))
        s->resize(s->width(), gunSet ? 314 : 242);
    // The combo key 8 items also need the layout flag, besides the gun set.
    const bool comboKey8 = gunSet && skin_->layout().comboKey8Enabled;
    for (const char* name : {"IB_ComboKey8", "Img_ComboKey8"}) {
        if (QWidget* w = control(QString::fromLatin1(name))) w->setVisible(comboKey8);
    }
    // The profile list offers the other key sets only.
    for (int n = 1; n <= 3; ++n) {
        // For example, k = 2 shows Key_Profile1 and Key_Profile3 and hides Key_Profile2.
        if (QWidget* p = control("Key_Profile" + QString::number(n))) p->setVisible(n != k);
    }
    // Restacked after the visibility change, so no gap is left where the hidden row was.
    stackProfileList();
}

// Packs the visible rows from y = 1, one kMenuRowHeight apart, and sizes the list to fit them.
// With Key_Profile1 hidden and h the row height, Key_Profile2 goes to y 1, Key_Profile3 to 1 + h
// and Key_Profile to 1 + 2h. The list becomes 2 + 3h tall.
void TForm1::stackProfileList() {
    QWidget* list = control(QStringLiteral("Pnl_Profile"));
    if (list == nullptr) return;
    int rows = 0;
    for (const char* name : {"Key_Profile1", "Key_Profile2", "Key_Profile3", "Key_Profile"}) {
        QWidget* row = control(QString::fromLatin1(name));
        // Hidden rows keep their old position and take no slot.
        if (row == nullptr || row->isHidden()) continue;
        row->move(row->x(), 1 + rows * shell::kMenuRowHeight);
        ++rows;
    }
    list->resize(list->width(), 2 + rows * shell::kMenuRowHeight);
}

// The steps run in this order: the guard, then covering the pages, closing the menus, resetting
// the strip, marking the button and syncing the profile combo. Then come the menu geometry and the
// live switch, and only then are page 1 and its view shown and the pages uncovered.
void TForm1::keySetClick(int k) {
    if (!navigationGuard(true)) return;
    setOverlaysVisible(true);
    HideAllMenu();
    ButtonTypeB_1IconInit();
    setMark(k);
    if (auto* profile = control<QComboBox>(QStringLiteral("cb_Profile")))
        profile->setCurrentIndex(k - 1);
    keySetMenuGeometry(k);

    // The mouse switches to the shown key set at once.
    session_.SwitchKeySet(k, k == 2 && skin_->org().gunDisplay());
    showOnlyPage(1);
    showKeySetView(k);
    setOverlaysVisible(false);
}

// The key page and the advanced page take the 0-based key set.
void TForm1::showKeySetView(int k) {
    keyPage_->RefreshProfileKeys(k - 1);
    advanced_->showAimLevel(k - 1);
    selectStrip(k);
    shell::ShowPicture(control(QStringLiteral("Img_P1")),
                       QStringLiteral("L%1_Back1").arg(languageNumber()), store());
}

// Handles page marks 4..7, which open gbPage2..gbPage5. The key-set switch is not guarded here, so
// a loading session does not block these pages.
void TForm1::otherPageClick(int pageMark) {
    if (!navigationGuard(false)) return;
    setOverlaysVisible(true);
    HideAllMenu();
    ButtonTypeB_1IconInit();
    setMark(pageMark);
    const int page = pageMark - 2;  // advanced 2, lighting 3, macro 4, update 5
    showOnlyPage(page);
    selectStrip(pageMark);
    // Only pages 2..4 get a language background picture here; page 5 gets none.
    if (page <= 4) {
        shell::ShowPicture(control("Img_P" + QString::number(page)),
                           QStringLiteral("L%1_Back%2").arg(languageNumber()).arg(page), store());
    }
    // Clears the loaded file, so Update stays idle until a file is loaded again on this visit.
    if (page == 5) updatePage_->pageOpened();
    setOverlaysVisible(false);
    // After the overlays: an open insert panel keeps the page locked.
    if (page == 4) macroPage_->showGroups();
}

void TForm1::Btn_Engineer_0Click() {
    if (!navigationGuard(false)) return;
    // The key page is told filling is under way from here until after engineering_->fill().
    keyPage_->setEngineeringFilling(true);
    HideAllMenu();
    ButtonTypeB_1IconInit();
    setMark(8);
    // The menus always take the gun-set sizes here, whatever key set is shown.
    if (QWidget* m = control(QStringLiteral("Pnl_Main"))) m->resize(m->width(), 194);
    if (QWidget* s = control(QStringLiteral("Pnl_Special"))) s->resize(s->width(), 314);
    // All three key-set rows are shown on this page, including the current one.
    for (int n = 1; n <= 3; ++n) {
        if (QWidget* p = control("Key_Profile" + QString::number(n))) p->show();
    }
    stackProfileList();
    showOnlyPage(7);
    // The page is larger than the skin: no outline of the skin's picture.
    // The shape sits on the native window; the other pages put it back.
    clearMask();
    if (QWindow* native = windowHandle()) native->setMask(QRegion());
    // Set after showOnlyPage(7), which leaves the size and shape alone for page 7 only.
    setFixedSize(1256, 680);
    engineering_->fill();
    selectStrip(8);
    keyPage_->setEngineeringFilling(false);
}

// For each of the five strip copies, places the Engineer button 10 px right of the rightmost
// visible strip picture in Img_Main_n's row. If that right edge is at x 400, the picture moves to
// x 411.
void TForm1::showEngineerButtons() {
    // Right of the last page button shown in the strip, in the strip's row.
    for (int n = 1; n <= 5; ++n) {
        QWidget* first = control("Img_Main_" + QString::number(n));
        QWidget* img = control("Img_Engineer_" + QString::number(n));
        QWidget* label = control("Btn_Engineer_" + QString::number(n));
        // A copy that lacks any of the three controls is skipped.
        if (first == nullptr || img == nullptr || label == nullptr) continue;
        int right = first->geometry().right();
        for (const char* base : kNavigationBases) {
            QWidget* w = control(QStringLiteral("Img_%1_%2").arg(QLatin1String(base)).arg(n));
            // Only visible pictures in the same row count. The Engineer picture itself is
            // excluded, so its old place cannot push it further right.
            if (w != nullptr && w != img && !w->isHidden() && w->y() == first->y())
                right = std::max(right, w->geometry().right());
        }
        const QPoint at(right + 1 + 10, first->y());
        // The label's offset from its picture is taken before the picture moves, so the label
        // keeps its place on the picture.
        const QPoint inset = label->pos() - img->pos();
        img->move(at);
        label->move(at + inset);
        img->show();
        label->show();
        // Raised so the caption stays above the picture.
        label->raise();
    }
}

// k is the 0-based key set; anything outside 0..2 is ignored. Redraws what keySetClick shows, but
// without the guard, the overlays or a switch sent to the mouse.
void TForm1::RefreshCurrentProfileStatus(int k) {
    // The session read the key set with the status-refresh flag set.
    if (k < 0 || k > 2) return;
    shell::ShowPicture(control(QStringLiteral("Img_P1")),
                       QStringLiteral("L%1_Back1").arg(languageNumber()), store());
    for (const char* base : kNavigationBases) {
        // When k is 2, the Engineer button's picture is left as it is.
        if (k == 2 && QLatin1String(base) == QLatin1String("Engineer")) continue;
        shell::ShowOnCopies(skin_->controls(), store(), QString::fromLatin1(base),
                            QStringLiteral("SetS_01"));
    }
    selectStrip(k + 1);
    setMark(k + 1);
    if (auto* profile = control<QComboBox>(QStringLiteral("cb_Profile")))
        profile->setCurrentIndex(k);
    keySetMenuGeometry(k + 1);
    // Shows gbPage1 alone; the window's size and shape are left as they are.
    for (int n = 1; n <= 7; ++n) control("gbPage" + QString::number(n))->setVisible(n == 1);
    keyPage_->RefreshProfileKeys(k);
}

void TForm1::openFirePage() {
    // The button the menu was opened for, before the menu closes.
    const int m = pageMark();
    // Same mapping as PageContext::shownKeySet: marks 1..3 give key sets 0..2, and any other mark
    // gives 0.
    const int keySet = m >= 1 && m <= 3 ? m - 1 : 0;
    const int button = keyPage_->menuKeyNumber();
    HideAllMenu();
    showOnlyPage(6);
    // The fire page opens on gbPage6 for the key set and button read before the menu closed.
    gunPage_->Key_FireMacroClick(keySet, button);
}

void TForm1::closeFirePage() {
    // Going back through showOnlyPage also restores the skin's size and shape.
    showOnlyPage(1);
}

}  // namespace orvandesk
