/*
 * Builds and runs the main window. The constructor makes the skin, one shared PageContext and the
 * four page controllers from it, wires the skin labels to their handlers, and only then registers
 * the window as the session's host. FormCreate runs the startup sequence and leaves the window in
 * the no-device view until the session reports a read. Page switching toggles every widget tagged
 * with kPageProperty, while the rb_n marks record which key set or page is current. The window
 * buttons hand each exchange to the session and turn its outcome into a message.
 */
#include "pellisdesk/window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QListWidget>
#include <QScreen>
#include <QUrl>

#include "common/keys/FunctionTextIds.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/MenuCascade.h"
#include "common/shell/window/MessageDialog.h"
#include "pellisdesk/image/KeyTexts.h"
#include "pellisdesk/window/Controls.h"
#include "pellisdesk/window/KeyMenu.h"
#include "pellisdesk/window/KeyPage.h"
#include "pellisdesk/window/LightingPage.h"
#include "pellisdesk/window/MacroPage.h"
#include "pellisdesk/window/PerformancePage.h"

namespace pellisdesk {

namespace {

// Decimal text used to build numbered control names such as "rb_3", "Btn_Lang2" or "Img_P4".
QString N(int n) {
    return QString::number(n);
}

// Every popup HideAllMenu hides, the key menu's macro list among them.
const char* const kMenus[] = {"Pnl_Main", "Pnl_MseKey", "Pnl_Special", "Pnl_Media",  "Pnl_WWW",
                              "Pnl_ACPI", "Pnl_Fire",   "Pnl_LRM",     "LB_KeyMacro"};
// showStatus hides all four of these before showing the requested ones, so only the labels passed
// in remain visible.
const char* const kStatusLabels[] = {"lbl_NoDev", "lbl_CheckDev", "lbl_TypeError", "lbl_IDError"};

}  // namespace

// The order matters: BuildWindow creates the controls that mark() and store() look up, the skin
// must exist before the context that refers to it, and the pages need the context. setHost comes
// last, so host calls such as showParameters already find every page controller.
TForm1::TForm1(pellis::PellisSession& session, WindowEnvironment environment, QWidget* parent)
    : shell::SkinnedWindow(QStringLiteral("L1_BackGround"), parent),
      session_(session),
      env_(std::move(environment)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kMainWindowCaption));
    // BuildWindow receives a callback that adds the "Disable_All" overlay to the window it is
    // given.
    BuildWindow(this, [this](QWidget* window) {
        return addOverlay(window, QStringLiteral("Disable_All"));
    });
    // The key set 1 mark starts checked, so pageMark and the page logic begin on page 1.
    mark(kMarkKeySet1)->setChecked(true);
    skin_ = new pellis::skin::PellisSkin(this, store(), *this, this);
    context_ = std::make_unique<PageContext>(PageContext{*this, *skin_, store(), *this, session_});
    keyPage_ = new KeyPage(*context_, this);
    performance_ = new PerformancePage(*context_, env_.pointer, this);
    lighting_ = new LightingPage(*context_, this);
    // The macro page follows the session's macro store itself (it observes
    // the session), so a read, a reset or a lost mouse reach it directly.
    macroPage_ = new MacroPage(*context_, this);
    connectHandlers();
    session_.setHost(this);
}

// Closes the session first, then detaches the host so nothing the session does afterwards reaches
// this window.
TForm1::~TForm1() {
    session_.close();
    session_.setHost(nullptr);
}

void TForm1::connectHandlers() {
    // Label names paired with their click handlers; Btn_Exit and Btn_Exit1 both close the window.
    const std::pair<const char*, void (TForm1::*)()> buttons[] = {
        {"Btn_Main", &TForm1::Btn_MainClick},     {"Btn_Switch", &TForm1::Btn_SwitchClick},
        {"Btn_Fixed", &TForm1::Btn_FixedClick},   {"Btn_Adv", &TForm1::Btn_AdvClick},
        {"Btn_Breath", &TForm1::Btn_BreathClick}, {"Btn_Macro", &TForm1::Btn_MacroClick},
        {"Btn_Apply", &TForm1::Btn_ApplyClick},   {"Btn_Confirm", &TForm1::Btn_ConfirmClick},
        {"Btn_Reset", &TForm1::Btn_ResetClick},   {"Btn_Exit", &TForm1::Btn_ExitClick},
        {"Btn_Save", &TForm1::Btn_SaveClick},     {"Btn_Load", &TForm1::Btn_LoadClick},
        {"Btn_Web", &TForm1::Btn_WebClick},       {"Btn_Exit1", &TForm1::Btn_ExitClick},
    };
    for (const auto& [name, handler] : buttons) {
        // control() returns null when no widget has that name or it is not a SkinLabel, so a label
        // the skin lacks is just left unconnected.
        if (auto* label = control<shell::SkinLabel>(QString::fromLatin1(name)))
            connect(label, &shell::SkinLabel::clicked, this, handler);
    }
    if (auto* mini = control<shell::SkinLabel>(QStringLiteral("Btn_Mini")))
        connect(mini, &shell::SkinLabel::clicked, this, &QWidget::showMinimized);
    // Btn_Lang1 to Btn_Lang3 switch to language 1 to 3.
    for (int k = 1; k <= 3; ++k) {
        if (auto* label = control<shell::SkinLabel>("Btn_Lang" + N(k)))
            connect(label, &shell::SkinLabel::clicked, this, [this, k] { Btn_LangClick(k); });
    }
    // A press on the background or on a page picture closes any open menu and starts dragging the
    // borderless window.
    for (const char* name : {"Img_Base", "Img_P1", "Img_P2", "Img_P3", "Img_P4"}) {
        if (auto* picture = control<shell::SkinPicture>(QString::fromLatin1(name))) {
            connect(picture, &shell::SkinPicture::pressed, this, [this] {
                HideAllMenu();
                armDrag();
            });
        }
    }
}

// Returns false only after the whole sequence has run and the collected skin problems have been
// shown.
bool TForm1::FormCreate() {
    setOverlaysVisible(true);
    // 1. The notification-area icon.
    createTrayIcon();
    // 2. Initial state: four DPI labels and three fire modes selected, no flags.
    noDeviceView_ = false;
    // 3. Size and place by the skin, borderless and shaped, the one overlay.
    const QSize size = skin_->LoadSkinBackground();
    // An empty size from the skin keeps the 900 by 600 defaults.
    if (!size.isEmpty()) {
        skinWidth_ = size.width();
        skinHeight_ = size.height();
    }
    setFixedSize(skinWidth_, skinHeight_);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Centres on the primary screen; for a 1920 by 1080 screen at the origin and a 900 by 600
        // skin the window goes to (510, 240).
        move(s.left() + (s.width() - skinWidth_) / 2, s.top() + (s.height() - skinHeight_) / 2);
    }
    makeShaped();
    // (Qt paints every widget double-buffered, the macro page's groups too.)
    if (QWidget* overlay = control(QStringLiteral("Disable_All")))
        overlay->setGeometry(0, 0, skinWidth_, skinHeight_);
    // 4. (The program folder is where Save and Load dialogs start.)
    // 5. Page 1 only.
    showPage(1);
    // 6. Pictures, option table, language 1, layout and texts.
    skin_->LoadDefaultSkinImages();
    skin_->ReadOrgTable();
    skin_->LoadLanguageTables();
    // The key menu's captions and the main button menu's captions go into one list before the
    // texts are applied, so both menus get their language texts.
    std::vector<std::pair<QString, std::string>> menuCaptions = PellisKeyMenu().Captions();
    for (auto& caption : MainButtonMenu().Captions()) menuCaptions.push_back(caption);
    skin_->textConfig().menuEntries = menuCaptions;
    skin_->ApplyLayoutAndTexts();
    skin_->AttachStateImages();
    // The key menu's macro list has the menu's look (KeyPage).
    if (auto* list = control<QListWidget>(QStringLiteral("LB_MacroName")))
        list->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }")
                                .arg(skin_->layout().macroNameHeight));
    // 7. The default data: identity, variant and the special menu's height.
    const auto bytes = store().data(QStringLiteral("PELLISDATA"));
    // Configured only when the resource exists and the session accepts its bytes; the span views
    // the QByteArray's data in place.
    const bool configured = bytes && session_.configure(std::span<const pellis::Byte>(
                                         reinterpret_cast<const pellis::Byte*>(bytes->constData()),
                                         static_cast<std::size_t>(bytes->size())));
    if (!configured) skin_->problems().missingResource("PELLISDATA");
    // The Star variant gets its own special panel height; any other variant gets the Colon height.
    keyPage_->setSpecialPanelHeight(session_.variant() == pellis::Variant::Star
                                        ? kSpecialPanelHeightStar
                                        : kSpecialPanelHeightColon);
    // 8. Macro names, the defaults on the window, the pointer settings; no
    // mouse yet; the title of language table 1.
    if (configured) session_.ShowDefaults();
    // Startup always ends in the no-device view: no handles, no kind, the no-device labels and a
    // locked key page, until the session reports a read.
    performance_->refreshPointer();
    setApplicationTitle(languageText("Title"));
    session_.link().InvalidateHandles();
    showKindState(pellis::MemoryKind::None);
    noDeviceView_ = true;
    showStatus({"lbl_NoDev", "lbl_CheckDev"});
    lockKeyPage(true);
    // 9. The fire fields were made right-aligned.
    // 10. Language 1; it ends by uncovering the pages.
    Btn_LangClick(skin_->languageNumber());
    update();
    if (!skin_->problems().empty()) {
        shell::ShowStartupProblems(this, skin_->problems());
        return false;
    }
    return true;
}

// ---- State and frame

int TForm1::pageMark() const {
    // The first checked mark from rb_1 to rb_6 wins; with none checked the result is the key set 1
    // mark.
    for (int n = 1; n <= 6; ++n) {
        if (mark(n)->isChecked()) return n;
    }
    return kMarkKeySet1;
}

QAbstractButton* TForm1::mark(int n) const {
    return findChild<QAbstractButton*>("rb_" + N(n));
}

void TForm1::setMark(int m) {
    // A missing rb_ control leaves the marks unchanged.
    if (QAbstractButton* b = mark(m)) b->setChecked(true);
}

int TForm1::languageNumber() const {
    return skin_->languageNumber();
}

bool TForm1::pageOneOverlayVisible() const {
    QWidget* o = control(QStringLiteral("Disable_All"));
    // True only while the overlay exists and is not hidden.
    return o != nullptr && !o->isHidden();
}

void TForm1::setOverlaysVisible(bool visible) {
    shell::SkinnedWindow::setOverlaysVisible(visible);
    // Raising the overlay puts it above the other controls so it actually covers them.
    if (visible) {
        if (QWidget* o = control(QStringLiteral("Disable_All"))) o->raise();
    }
}

void TForm1::refreshCurrentPage() {
    const int m = pageMark();
    // The three key-set marks all share page 1; any later mark m shows page m minus 2, so mark 5
    // shows page 3.
    showPage(m <= kMarkKeySet3 ? 1 : m - 2);
}

void TForm1::setApplicationTitle(const QString& title) {
    shell::SkinnedWindow::setApplicationTitle(title, QString::fromLatin1(kMainWindowCaption));
}

QString TForm1::languageText(const char* id) const {
    return skin_->LanguageText(id);
}

void TForm1::RefreshFormMessagDialog(const QString& text) {
    showMessage(text, QString());
}

void TForm1::ShowMessageId(const char* id) {
    RefreshFormMessagDialog(languageText(id));
}

bool TForm1::AskYesNoId(const char* id) {
    return AskYesNo(languageText(id));
}

bool TForm1::AskYesNo(const QString& text) {
    return shell::AskYesNo(this, applicationTitle(), text, QString(), QString(),
                           shell::DialogLook{&store(), QString()});
}

void TForm1::HideAllMenu() {
    // The keyPage_ check keeps this usable while the page controllers do not exist yet.
    for (const char* name : kMenus) {
        if (QWidget* w = control(QString::fromLatin1(name))) w->hide();
    }
    if (keyPage_ != nullptr) {
        keyPage_->menu().clearHighlights();
        keyPage_->mainButtonMenu().clearHighlights();
    }
}

void TForm1::showPage(int n) {
    // Only widgets that carry the page property change visibility; untagged widgets such as the
    // frame stay as they are.
    shownPage_ = n;
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant page = w->property(kPageProperty);
        if (page.isValid()) w->setVisible(page.toInt() == n);
    }
    // The key page's lock stays as the connection left it.
    if (QWidget* lock = control(QStringLiteral("Disable")))
        lock->setVisible(n == 1 && !connectionUsable());
    // Showing pages 2 and 4 also refreshes their content: the performance values, or the macro
    // page's groups.
    if (n == 2) performance_->RefreshPerformance();
    if (n == 4) macroPage_->showGroups();
}

// ---- Status labels

void TForm1::showStatus(std::initializer_list<const char*> labels) {
    // Hide all four status labels, then show and raise just the requested ones.
    for (const char* name : kStatusLabels) {
        if (QWidget* w = control(QString::fromLatin1(name))) w->hide();
    }
    for (const char* name : labels) {
        if (QWidget* w = control(QString::fromLatin1(name))) {
            w->show();
            w->raise();
        }
    }
}

void TForm1::hideStatusLabels() {
    showStatus({});
}

// Returns to the no-device view: menus closed, rolling stopped, navigation drawn without a device,
// the key page locked, no kind, and key set 1 on page 1.
void TForm1::showNoDevice() {
    showStatus({"lbl_NoDev", "lbl_CheckDev"});
    HideAllMenu();
    skin_->rolling().stop();
    noDeviceView_ = true;
    shell::ShowNavigationNoDevice(skin_->controls(), store(), skin_->description().stateImages,
                                  pageMark());
    lockKeyPage(true);
    showKindState(pellis::MemoryKind::None);
    setMark(kMarkKeySet1);
    showPage(1);
}

void TForm1::showTypeError() {
    // After the full no-device reset, only lbl_TypeError is left showing in place of the no-device
    // labels.
    showNoDevice();
    showStatus({"lbl_TypeError"});
}

void TForm1::showIdError() {
    showNoDevice();
    showStatus({"lbl_IDError"});
}

void TForm1::lockKeyPage(bool locked) {
    // The key page overlay only shows while page 1 is on screen; locking also disables the macro
    // page's pause and insert groups and the two csmode labels.
    if (QWidget* lock = control(QStringLiteral("Disable"))) {
        lock->setVisible(locked && shownPage_ == 1);
        lock->raise();
    }
    for (const char* name : {"Gb_Delay", "Gb_Insert"}) {
        if (QWidget* w = control(QString::fromLatin1(name))) w->setEnabled(!locked);
    }
    keyPage_->setUnlocked(!locked);
    for (int m = 1; m <= 2; ++m) {
        if (QWidget* w = control("lbl_csmode" + N(m))) w->setEnabled(!locked);
    }
}

// ---- The image

void TForm1::showParameters(pellis::MemoryKind kind) {
    // The window always takes the image; with no kind, nothing read, it stays in the no-device
    // view.
    DataBufToUI();
    performance_->refreshPointer();
    if (kind == pellis::MemoryKind::None) return;
    // A read: the mouse is there and its pages open.
    noDeviceView_ = false;
    showKindState(kind);
    shell::ShowNavigationNormal(skin_->controls(), store(), skin_->description().stateImages);
    // The stored key set byte is clamped to 0 to 2; a stored 5 becomes 2 and checks the key set 3
    // mark.
    const int keySet = std::clamp<int>(session_.data().parameterB[pellis::field::KeySet], 0, 2);
    setMark(kMarkKeySet1 + keySet);
    lockKeyPage(false);
    skin_->stateImages().showCurrentPageSelected();
    showPage(1);
    keyPage_->RefreshKeys(keySet);
}

void TForm1::DataBufToUI() {
    // The key set shown follows the mark; on a non-key page, key set index 0 is refreshed.
    const int m = pageMark();
    keyPage_->RefreshFireKeys();
    keyPage_->RefreshKeys(m <= kMarkKeySet3 ? m - 1 : 0);
    performance_->RefreshPerformance();
    lighting_->RefreshLighting();
    keyPage_->RefreshFireKeyMode();
}

void TForm1::UIToDataBuf() {
    const int m = pageMark();
    // The key set byte changes only while a key-set mark is checked; the key set 2 mark stores 1,
    // and any other page keeps the stored value.
    if (m <= kMarkKeySet3)
        session_.data().parameterB[pellis::field::KeySet] = static_cast<pellis::Byte>(m - 1);
    performance_->PerformanceToDataBuf();
    lighting_->LightingToDataBuf();
    keyPage_->FireKeyModeToDataBuf();
    keyPage_->FireKeyAndFireKeyModeToDataBuf();
}

void TForm1::refreshMacroNames() {
    // The macro page refills LB_MacroName itself (it observes the session).
    if (auto* list = control<QListWidget>(QStringLiteral("LB_KeyMacro"))) {
        list->clear();
        const auto names = session_.macros().Names();
        for (int k = 0; k < pellis::kMacroCount; ++k) {
            list->addItem(QString::fromStdU16String(
                pellis::MacroShownName(names[static_cast<std::size_t>(k)], k)));
        }
    }
}

void TForm1::showKindState(pellis::MemoryKind kind) {
    // If the macro page is current when the kind is not Flash, the window falls back to key set 1
    // on page 1.
    const bool macros = kind == pellis::MemoryKind::Flash;
    for (const char* name : {"Btn_Macro", "Img_Macro"}) {
        if (QWidget* w = control(QString::fromLatin1(name))) w->setVisible(macros);
    }
    keyPage_->showKindEntries(macros);
    if (!macros && pageMark() == kMarkMacro) {
        setMark(kMarkKeySet1);
        showPage(1);
    }
}

void TForm1::applyPointerSettings() {
    performance_->applyPointer();
}

// ---- Navigation

bool TForm1::navigationAllowed() {
    // No connection gives the Str022 message; in the no-device view navigation is refused without
    // a message.
    if (!connectionUsable()) {
        ShowMessageId("Str022");
        return false;
    }
    return !noDeviceView_;
}

bool TForm1::keySetAvailable(int k) {
    // Key set 2 needs key set 1 to hold the switch key, and key set 3 needs it to hold the reset
    // key; index 0 is key set 1.
    if (k == 2 && !keyPage_->keySetHolds(0, keys::pellis_text::KbSwitchKey)) {
        ShowMessageId("Str020");
        return false;
    }
    if (k == 3 && !keyPage_->keySetHolds(0, keys::pellis_text::KbResetKey)) {
        ShowMessageId("Str021");
        return false;
    }
    return true;
}

void TForm1::keySetClick(int k) {
    if (!navigationAllowed()) return;
    HideAllMenu();
    shell::ShowNavigationNormal(skin_->controls(), store(), skin_->description().stateImages);
    // On refusal the current page's selected look is restored and the mark stays unchanged.
    if (!keySetAvailable(k)) {
        skin_->stateImages().showCurrentPageSelected();
        return;
    }
    setMark(kMarkKeySet1 + k - 1);
    showPage(1);
    // The key page lock follows the connection, not the no-device view.
    lockKeyPage(!connectionUsable());
    keyPage_->RefreshKeys(k - 1);
    skin_->stateImages().showCurrentPageSelected();
    if (auto* picture = control(QStringLiteral("Img_P1")))
        shell::ShowPicture(picture, QStringLiteral("L%1_Back1").arg(languageNumber()), store());
}

void TForm1::otherPageClick(int m) {
    // The macro page also needs the session's macro area; without it the click does nothing.
    if (!navigationAllowed()) return;
    if (m == kMarkMacro && !session_.hasMacroArea()) return;
    HideAllMenu();
    shell::ShowNavigationNormal(skin_->controls(), store(), skin_->description().stateImages);
    setMark(m);
    showPage(m - 2);
    skin_->stateImages().showCurrentPageSelected();
    // Marks after the key sets map to page m minus 2, and Img_P<page> gets that page's background
    // for the current language.
    const int page = m - 2;
    if (auto* picture = control("Img_P" + N(page)))
        shell::ShowPicture(picture, QStringLiteral("L%1_Back%2").arg(languageNumber()).arg(page),
                           store());
}

// ---- Window buttons

bool TForm1::needsConnection() {
    // Apply, Confirm, Reset, Save and Load all stop here with Str022 when the connection is
    // unusable.
    if (connectionUsable()) return true;
    ShowMessageId("Str022");
    return false;
}

// Shows the pressed image BtnS_03 for the session's wait, then the normal image BtnS_01.
void TForm1::pressedLook(const QString& base) {
    if (QWidget* picture = control("Img_" + base))
        shell::ShowPicture(picture, QStringLiteral("BtnS_03"), store());
    session_.WaitPressed();
    if (QWidget* picture = control("Img_" + base))
        shell::ShowPicture(picture, QStringLiteral("BtnS_01"), store());
}

void TForm1::tellOutcome(const pellis::ExchangeResult& result) {
    // Done shows nothing; Refused and Incomplete share Str801; a file error shows the session's
    // own message text.
    switch (result.outcome) {
        case pellis::Outcome::Done:
            break;
        case pellis::Outcome::NoConnection:
            ShowMessageId("Str022");
            break;
        case pellis::Outcome::NoMouseData:
            ShowMessageId("Str800");
            break;
        case pellis::Outcome::Refused:
        case pellis::Outcome::Incomplete:
            ShowMessageId("Str801");
            break;
        case pellis::Outcome::FileError:
            RefreshFormMessagDialog(QString::fromStdString(result.message));
            break;
    }
}

// The keys of the shown key set are refreshed after the download whatever its outcome.
void TForm1::Btn_ApplyClick() {
    if (!needsConnection()) return;
    pressedLook(QStringLiteral("Apply"));
    tellOutcome(session_.DownloadParameter());
    keyPage_->RefreshKeys(context_->shownKeySet());
}

// Closes only after a successful download and a second wait; a failure shows its message and keeps
// the window open.
void TForm1::Btn_ConfirmClick() {
    if (!needsConnection()) return;
    pressedLook(QStringLiteral("Confirm"));
    const pellis::ExchangeResult result = session_.DownloadParameter();
    if (!result.ok()) {
        tellOutcome(result);
        return;
    }
    session_.WaitPressed();
    close();
}

void TForm1::Btn_ResetClick() {
    if (!needsConnection()) return;
    pressedLook(QStringLiteral("Reset"));
    tellOutcome(session_.DefaultParameter());
}

void TForm1::Btn_SaveClick() {
    if (!needsConnection()) return;
    // A test's chooseSavePath replaces the dialog; an empty path means Cancel and nothing is
    // saved.
    const QString path = chooseSavePath
                             ? chooseSavePath()
                             : QFileDialog::getSaveFileName(this, QString(), QDir::homePath(),
                                                            languageText("Str804"));
    if (path.isEmpty()) return;
    QString chosen = path;
    // The ".bin" the dialog may have added is added again by the save.
    if (chosen.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) chosen.chop(4);
    // encodeName gives the path in the local file-system encoding for std::filesystem.
    tellOutcome(session_.SaveBin(std::filesystem::path(QFile::encodeName(chosen).toStdString())));
}

void TForm1::Btn_LoadClick() {
    if (!needsConnection()) return;
    const QString path = chooseLoadPath
                             ? chooseLoadPath()
                             : QFileDialog::getOpenFileName(this, QString(), QDir::homePath(),
                                                            languageText("Str804"));
    if (path.isEmpty()) return;
    tellOutcome(session_.LoadBin(std::filesystem::path(QFile::encodeName(path).toStdString())));
}

// After the language switch the key texts and fire key mode are redrawn, and the no-device
// navigation is redrawn when that view is active.
void TForm1::Btn_LangClick(int k) {
    skin_->SwitchLanguage(k);
    const int m = pageMark();
    keyPage_->RefreshKeys(m <= kMarkKeySet3 ? m - 1 : 0);
    keyPage_->RefreshFireKeyMode();
    if (noDeviceView_)
        shell::ShowNavigationNoDevice(skin_->controls(), store(), skin_->description().stateImages,
                                      m);
}

void TForm1::Btn_WebClick() {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(skin_->org().web)));
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The session is closed before the base class handles the close.
    session_.close();
    shell::SkinnedWindow::closeEvent(event);
}

}  // namespace pellisdesk
