#pragma once
// TForm1: the orvandesk main window. The shared skinned frame with seven
// page containers of which one is visible, the page strip and window
// buttons on pages 1 to 5, and the navigation between the pages. Each page's
// behaviour lives in its own controller; the image, the models and every
// exchange with the mouse live in the session.

#include <QString>
#include <memory>

#include "common/shell/ShellView.h"
#include "common/shell/window/SkinnedWindow.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/session/SessionHost.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/PageContext.h"
#include "orvandesk/window/WindowEnvironment.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace orvan {
class OrvanSession;
}

namespace orvandesk {

class KeyPage;
class LightingPage;
class MacroPage;
class AdvancedPage;
class EngineeringPage;
class FactoryGestures;
class FileButtons;
class FireKeyFields;
class GunPage;
class NoDeviceNotice;
class UpdatePage;

// The program's name for the single-instance rule; the window's title is the
// application title, the active language's "Title".
inline constexpr char kMainWindowCaption[] = "Orvan Gaming Mouse v1.0";
inline constexpr char kApplicationTitle[] = "Gaming Mouse";

class TForm1 : public shell::SkinnedWindow,
               public shell::ShellHost,
               public orvan::SessionHost,
               public orvan::SessionObserver,
               public PageFrame {
    Q_OBJECT
public:
    TForm1(orvan::OrvanSession& session, WindowEnvironment environment, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- shell::ShellHost
    int pageMark() const override;
    bool statusRefreshing() const override;
    bool pageOneOverlayVisible() const override;
    void setOverlaysVisible(bool visible) override {
        shell::SkinnedWindow::setOverlaysVisible(visible);
    }
    void refreshCurrentPage() override { RefreshAPPage(); }
    void setApplicationTitle(const QString& title) override;

    // --- orvan::SessionHost
    void showBusy() override { showBusyWindow(); }
    void hideBusy() override { hideBusyWindow(); }
    void processPendingEvents() override { pumpEvents(); }
    void setPagesBlocked(bool blocked) override { setOverlaysVisible(blocked); }
    void closeMenus() override { HideAllMenu(); }
    void showMessageId(const char* id) override { ShowMessageId(id); }
    void showIdsRejected() override;
    void setEngineeringButtonsEnabled(bool enabled) override;

    // --- orvan::SessionObserver
    void imageDistributed(orvan::ImageEvent event, bool workingReplaced) override;
    void keySetChanged(int keySet) override { RefreshCurrentProfileStatus(keySet); }
    void dpiLevelChanged(int level) override;
    void mouseLost() override { OnMouseLostView(); }
    void deviceMacrosChanged() override;
    void readyToClose() override { close(); }
    void keyCodesChanged() override;
    void identityRefused() override { RefreshErrorAP(); }
    void idsRead(uint8_t manufacturerId, uint8_t productId) override;
    void patchCheckRead(uint16_t check) override;
    void accessBlocked(bool blocked) override;

    // --- Frame
    void RefreshFormMessagDialog(const QString& text) override;
    // A message by its language text id.
    void ShowMessageId(const char* id) override;
    bool AskYesNoId(const char* id) override;
    bool AskYesNo(const QString& text) override;
    // A text of the active language table.
    QString languageText(const char* id) const override;
    void HideAllMenu() override;
    void ClearAP() { HideAllMenu(); }
    void RefreshAPPage();
    void Img_BaseMouseDown();
    void Btn_Minimize_0Click() { showMinimized(); }
    void Btn_Exit1_0Click() { close(); }
    void Btn_Exit2_0Click() { close(); }
    void Btn_Web_0Click();
    void Btn_WebLinkClick();
    void Btn_LangClick(int k);

    // --- Navigation (Navigation.cpp)
    void Btn_Main_0Click() { keySetClick(1); }
    void Btn_Switch_0Click() { keySetClick(2); }
    void Btn_Fixed_0Click() { keySetClick(3); }
    void Btn_Adv_0Click() { otherPageClick(4); }
    void Btn_Breath_0Click() { otherPageClick(5); }
    void Btn_Macro_0Click() { otherPageClick(6); }
    void Btn_Update_0Click() { otherPageClick(7); }
    void Btn_Engineer_0Click();
    // The mouse's key-set button switched to key set 0..2.
    void RefreshCurrentProfileStatus(int keySet);
    void ButtonTypeB_1IconInit();
    // The page strip's captions greyed while no mouse is connected.
    void dimPageStrip(bool dim);
    // Shows only the page container `page` (1..7).
    void showOnlyPage(int page);
    // Opens the fire-key page from the key menu; its buttons come back here.
    void openFirePage() override;
    void closeFirePage();
    // With --engineering: the Engineer button beside the page strip.
    void showEngineerButtons();

    bool factoryMode() const;

    // --- The image on the pages (ImageView.cpp)
    void DataBufToUI();
    void RefreshUI();
    void InitNoDevice();
    void RefreshErrorAP();
    void OnMouseLostView();

    // --- State read by other parts and tests
    orvan::OrvanSession& session() { return session_; }
    KeyPage& keys() { return *keyPage_; }
    LightingPage& lighting() { return *lighting_; }
    AdvancedPage& advanced() { return *advanced_; }
    FileButtons& files() { return *files_; }
    FireKeyFields& fireKeyFields() { return *fireKeys_; }
    GunPage& gunPage() { return *gunPage_; }
    UpdatePage& updatePage() { return *updatePage_; }
    MacroPage& macroPage() { return *macroPage_; }
    EngineeringPage& engineering() { return *engineering_; }
    FactoryGestures& gestures() { return *gestures_; }
    orvan::skin::OrvanSkin& skin() { return *skin_; }
    bool noDeviceView() const override { return noDeviceView_; }
    bool connectionUsable() const;
    QSize skinSize() const { return {skinWidth_, skinHeight_}; }
    int languageNumber() const;

    template <class T = QWidget>
    T* control(const QString& name) const;

    // Runs the creation sequence; the window is usable afterwards. False when
    // resources are missing (the problems were shown).
    bool FormCreate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void keySetClick(int k);
    void otherPageClick(int mark);
    bool navigationGuard(bool keySet);
    void setMark(int mark);
    void keySetMenuGeometry(int k);
    void stackProfileList();
    void showKeySetView(int k);
    void showPageMarked(int keySet);
    void selectStrip(int mark);
    QAbstractButton* mark(int n) const;
    orvan::DefaultImages loadDefaultImages();
    // Empties the device macro lists (and the name list, or the two script memos).
    void clearMacroViews(bool withNameList);

    orvan::OrvanSession& session_;
    WindowEnvironment env_;
    ControlIndex controls_{*this};
    orvan::skin::OrvanSkin* skin_ = nullptr;
    KeyPage* keyPage_ = nullptr;
    LightingPage* lighting_ = nullptr;
    AdvancedPage* advanced_ = nullptr;
    FactoryGestures* gestures_ = nullptr;
    FileButtons* files_ = nullptr;
    FireKeyFields* fireKeys_ = nullptr;
    GunPage* gunPage_ = nullptr;
    UpdatePage* updatePage_ = nullptr;
    MacroPage* macroPage_ = nullptr;
    EngineeringPage* engineering_ = nullptr;

    NoDeviceNotice* notice_ = nullptr;
    int skinWidth_ = 1030;
    int skinHeight_ = 662;
    bool noDeviceView_ = false;
};

template <class T>
T* TForm1::control(const QString& name) const {
    auto* w = controls_.find(name);
    if (w == nullptr && objectName() == name) return qobject_cast<T*>(const_cast<TForm1*>(this));
    return qobject_cast<T*>(w);
}

}  // namespace orvandesk
