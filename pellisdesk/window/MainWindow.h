#pragma once
// TForm1 of pellisdesk: the shared skinned frame with four pages drawn over
// one background (one copy of each control), the navigation with its
// connection test and key-set rules, the status labels that stand in for
// message boxes, and the window buttons (Apply, Confirm, Reset, Exit, Save,
// Load, languages, web). Each page's behaviour lives in its own controller;
// the image and every exchange with the mouse live in the session.

#include <QString>

#include "common/shell/ShellView.h"
#include "common/shell/window/SkinnedWindow.h"
#include "pellisdesk/exchange/PellisHost.h"
#include "pellisdesk/session/PellisSession.h"
#include "pellisdesk/skin/PellisSkin.h"
#include "pellisdesk/window/PageContext.h"
#include "pellisdesk/window/WindowEnvironment.h"

class QAbstractButton;

namespace pellisdesk {

class KeyPage;
class PerformancePage;
class LightingPage;
class MacroPage;

// The program's name for the single-instance rule and the window caption.
inline constexpr char kMainWindowCaption[] = "Gaming Mouse v1.0";

class TForm1 : public shell::SkinnedWindow,
               public shell::ShellHost,
               public pellis::PellisHost,
               public PageFrame {
    Q_OBJECT
public:
    TForm1(pellis::PellisSession& session, WindowEnvironment environment,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // Runs the creation sequence; false when resources are missing (the
    // problems were shown).
    bool FormCreate();

    // --- shell::ShellHost
    int pageMark() const override;
    bool statusRefreshing() const override { return false; }
    bool pageOneOverlayVisible() const override;
    bool noDeviceView() const override { return noDeviceView_; }
    void setOverlaysVisible(bool visible) override;
    void refreshCurrentPage() override;
    void setApplicationTitle(const QString& title) override;

    // --- pellis::PellisHost (the session keeps the timer itself)
    void stopDetectionTimer() override {}
    void startDetectionTimer() override {}
    void processPendingEvents() override { pumpEvents(); }
    void closeMenus() override { HideAllMenu(); }
    void blockPages() override { setOverlaysVisible(true); }
    void unblockPages() override { setOverlaysVisible(false); }
    void showBusy() override { showBusyWindow(); }
    void hideBusy() override { hideBusyWindow(); }
    void hideStatusLabels() override;
    void showNoDevice() override;
    void showTypeError() override;
    void showIdError() override;
    void showParameters(pellis::MemoryKind kind) override;
    void refreshMacroNames() override;
    void takeWindowValues() override { UIToDataBuf(); }
    void applyPointerSettings() override;

    // --- PageFrame
    void HideAllMenu() override;
    void ShowMessageId(const char* id) override;
    void RefreshFormMessagDialog(const QString& text) override;
    bool AskYesNoId(const char* id) override;
    bool AskYesNo(const QString& text) override;
    QString languageText(const char* id) const override;

    // --- Pages
    void DisplayP1_OnClick() { showPage(1); }
    void DisplayP2_OnClick() { showPage(2); }
    void DisplayP3_OnClick() { showPage(3); }
    void DisplayP4_OnClick() { showPage(4); }
    // Shows the controls of page n (1..4) only.
    void showPage(int n);
    // The page whose controls are shown (1..4).
    int shownPage() const { return shownPage_; }

    // --- Navigation
    void Btn_MainClick() { keySetClick(1); }
    void Btn_SwitchClick() { keySetClick(2); }
    void Btn_FixedClick() { keySetClick(3); }
    void Btn_AdvClick() { otherPageClick(kMarkPerformance); }
    void Btn_BreathClick() { otherPageClick(kMarkLighting); }
    void Btn_MacroClick() { otherPageClick(kMarkMacro); }

    // --- Window buttons
    void Btn_ApplyClick();
    void Btn_ConfirmClick();
    void Btn_ResetClick();
    void Btn_ExitClick() { close(); }
    void Btn_SaveClick();
    void Btn_LoadClick();
    void Btn_LangClick(int k);
    void Btn_WebClick();

    // --- The image on the window and back
    void DataBufToUI();
    void UIToDataBuf();
    // The Flash kind shows the macro button, its image and the macro menu
    // entry; the EEPROM kind hides them.
    void showKindState(pellis::MemoryKind kind);

    // --- State read by tests and other parts
    pellis::PellisSession& session() { return session_; }
    pellis::skin::PellisSkin& skin() { return *skin_; }
    KeyPage& keys() { return *keyPage_; }
    PerformancePage& performance() { return *performance_; }
    LightingPage& lighting() { return *lighting_; }
    MacroPage& macroPage() { return *macroPage_; }
    bool connectionUsable() const { return session_.connectionUsable(); }
    int languageNumber() const;
    const PageContext& context() const { return *context_; }
    template <class T = QWidget>
    T* control(const QString& name) const {
        return qobject_cast<T*>(findChild<QWidget*>(name));
    }

    // Asks for a file name; tests replace them.
    std::function<QString()> chooseSavePath;
    std::function<QString()> chooseLoadPath;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectHandlers();
    void keySetClick(int k);
    void otherPageClick(int mark);
    // The connection test every navigation button runs first.
    bool navigationAllowed();
    bool keySetAvailable(int k);
    void setMark(int mark);
    QAbstractButton* mark(int n) const;
    void lockKeyPage(bool locked);
    void showStatus(std::initializer_list<const char*> labels);
    // Apply, Confirm and Reset: the pressed look, then the wait.
    void pressedLook(const QString& base);
    void tellOutcome(const pellis::ExchangeResult& result);
    bool needsConnection();

    pellis::PellisSession& session_;
    WindowEnvironment env_;
    pellis::skin::PellisSkin* skin_ = nullptr;
    std::unique_ptr<PageContext> context_;
    KeyPage* keyPage_ = nullptr;
    PerformancePage* performance_ = nullptr;
    LightingPage* lighting_ = nullptr;
    MacroPage* macroPage_ = nullptr;

    int skinWidth_ = 900;
    int skinHeight_ = 600;
    int shownPage_ = 1;
    bool noDeviceView_ = false;
};

}  // namespace pellisdesk
