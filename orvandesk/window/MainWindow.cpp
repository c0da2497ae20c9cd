/*
 * Builds and runs the main window. The constructor lays out the controls, creates the skin and one
 * controller per page over a shared PageContext, connects the clicks, and registers with the
 * session as its host and observer; the destructor undoes that registration. FormCreate then runs
 * the startup sequence in a fixed order: size from the skin background, page geometry, centring,
 * shaping, tables and language, the default images handed to the session, and finally page 1 and
 * the language switch. The checked strip button rb_1..rb_8 records the marked page, and
 * RefreshAPPage maps that mark to one of seven gbPage containers.
 */
#include "orvandesk/window/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWindow>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/MessageDialog.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/AdvancedPage.h"
#include "orvandesk/window/DeviceMacroList.h"
#include "orvandesk/window/EngineeringPage.h"
#include "orvandesk/window/FactoryGestures.h"
#include "orvandesk/window/FileButtons.h"
#include "orvandesk/window/FireKeyFields.h"
#include "orvandesk/window/GunPage.h"
#include "orvandesk/window/KeyMenu.h"
#include "orvandesk/window/KeyPage.h"
#include "orvandesk/window/LightingPage.h"
#include "orvandesk/window/MacroPage.h"
#include "orvandesk/window/NoDeviceNotice.h"
#include "orvandesk/window/UpdatePage.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk {

namespace {

// Shorthand for numbered control names, such as "gbPage" + N(3).
QString N(int n) {
    return QString::number(n);
}

}  // namespace

TForm1::TForm1(orvan::OrvanSession& session, WindowEnvironment environment, QWidget* parent)
    : shell::SkinnedWindow(QStringLiteral("L1_BackGround"), parent),
      session_(session),
      env_(std::move(environment)) {
    setObjectName(QStringLiteral("Form1"));
    setApplicationTitle(QString());
    buildControls();
    // The skin needs the controls built just before. The context below takes *skin_, so the skin
    // must exist before any page is made.
    skin_ = new orvan::skin::OrvanSkin(this, store(), *this, this);
    const PageContext context{*this, *skin_, store(), *this, session_, controls_};
    keyPage_ = new KeyPage(context, this);
    keyPage_->refreshKeyContext();
    advanced_ = new AdvancedPage(context, env_.pointer, this);
    fireKeys_ = new FireKeyFields(context, this);
    gunPage_ = new GunPage(context, this);
    lighting_ = new LightingPage(context, this);
    gestures_ = new FactoryGestures(context, this);
    files_ = new FileButtons(context, this);
    notice_ = new NoDeviceNotice(context, this);
    updatePage_ = new UpdatePage(context, this);
    macroPage_ = new MacroPage(context, this);
    // Created last among the pages because it holds references to the key, advanced and lighting
    // pages.
    engineering_ = new EngineeringPage(context, *keyPage_, *advanced_, *lighting_, this);
    // A press on the engineering page's background acts like a press on the main background.
    engineering_->backgroundPressed = [this] { Img_BaseMouseDown(); };
    connect(keyPage_, &KeyPage::aimLevelToShow, advanced_, &AdvancedPage::showAimLevel);
    connectHandlers();
    setHintLabel(control<QLabel>(QStringLiteral("lbl_Content")));
    // The window registers with the session only after every page exists.
    session_.setHost(this);
    session_.addObserver(this);
}

TForm1::~TForm1() {
    // The reader may have a refresh queued: stop it before the pages go.
    session_.close();
    session_.removeObserver(this);
    session_.setHost(nullptr);
    // The key names no longer come from this window's language tables.
    session_.assignment().context().texts = [](std::string_view) { return std::u16string(); };
}

void TForm1::buildControls() {
    pages::BuildWindow(this, {skinWidth_, skinHeight_}, [this](QWidget* page, const QString& name) {
        return addOverlay(page, name);
    });
    // rb_1 starts checked, so pageMark() reports page 1 before any navigation.
    mark(1)->setChecked(true);
}

void TForm1::connectHandlers() {
    // Wraps a member handler so it can share one table type with the lambdas that call
    // FileButtons.
    auto on = [this](void (TForm1::*handler)()) {
        return std::function<void()>([this, handler] { (this->*handler)(); });
    };
    FileButtons* files = files_;
    const std::pair<const char*, std::function<void()>> strip[] = {
        {"Main", on(&TForm1::Btn_Main_0Click)},
        {"Switch", on(&TForm1::Btn_Switch_0Click)},
        {"Fixed", on(&TForm1::Btn_Fixed_0Click)},
        {"Adv", on(&TForm1::Btn_Adv_0Click)},
        {"Breath", on(&TForm1::Btn_Breath_0Click)},
        {"Macro", on(&TForm1::Btn_Macro_0Click)},
        {"Update", on(&TForm1::Btn_Update_0Click)},
        {"Engineer", on(&TForm1::Btn_Engineer_0Click)},
        {"Exit1", on(&TForm1::Btn_Exit1_0Click)},
        {"Exit2", on(&TForm1::Btn_Exit2_0Click)},
        {"Mini", on(&TForm1::Btn_Minimize_0Click)},
        {"Web", on(&TForm1::Btn_Web_0Click)},
        {"Confirm1", [files] { files->Btn_Confirm1_0Click(); }},
        {"Confirm2", [files] { files->Btn_Confirm2_0Click(); }},
        {"Confirm3", [files] { files->Btn_Confirm3_0Click(); }},
        {"Save", [files] { files->Btn_Save_0Click(); }},
        {"Load", [files] { files->Btn_Load_0Click(); }},
    };
    // Every base name is tried for copies 1 to 6, such as "Btn_Save_3". A SkinLabel takes
    // precedence over a QPushButton, and names that do not exist are skipped.
    for (const auto& [base, handler] : strip) {
        for (int n = 1; n <= 6; ++n) {
            const QString name = QStringLiteral("Btn_%1_%2").arg(QString::fromLatin1(base)).arg(n);
            if (auto* label = control<shell::SkinLabel>(name)) {
                connect(label, &shell::SkinLabel::clicked, this, handler);
            } else if (auto* button = control<QPushButton>(name)) {
                connect(button, &QPushButton::clicked, this, handler);
            }
        }
    }
    // Language buttons exist as three languages, each with up to five copies named
    // Btn_Lang{k}_{n}. All copies of language k call Btn_LangClick(k).
    for (int k = 1; k <= 3; ++k) {
        for (int n = 1; n <= 5; ++n) {
            if (auto* label =
                    control<shell::SkinLabel>(QStringLiteral("Btn_Lang%1_%2").arg(k).arg(n))) {
                connect(label, &shell::SkinLabel::clicked, this, [this, k] { Btn_LangClick(k); });
            }
        }
    }
    for (int n = 1; n <= 6; ++n) {
        if (auto* base = control<shell::SkinPicture>("Img_Base_" + N(n))) {
            connect(base, &shell::SkinPicture::pressed, this, &TForm1::Img_BaseMouseDown);
        }
        if (auto* picture = control<shell::SkinPicture>("Img_P" + N(n))) {
            connect(picture, &shell::SkinPicture::pressed, this, &TForm1::ClearAP);
        }
    }
    if (auto* base6 = control<shell::SkinPicture>(QStringLiteral("Img_Base_6"))) {
        connect(base6, &shell::SkinPicture::doubleClicked, gestures_,
                &FactoryGestures::Img_Base_6DblClick);
    }
    if (auto* logo = control<shell::SkinPicture>(QStringLiteral("Img_EngineerLogo"))) {
        connect(logo, &shell::SkinPicture::pressed, this, &TForm1::Img_BaseMouseDown);
        connect(logo, &shell::SkinPicture::doubleClicked, gestures_,
                &FactoryGestures::Img_Base_1DblClick);
    }
    connect(gunPage_, &GunPage::closed, this, &TForm1::closeFirePage);
    gunPage_->factoryMode = [this] { return factoryMode(); };
    // Img_Base_6 is connected a second time. Its double-click first reaches the gestures and then
    // refreshes the gun editor, in connection order.
    if (auto* base6 = control<shell::SkinPicture>(QStringLiteral("Img_Base_6"))) {
        connect(base6, &shell::SkinPicture::doubleClicked, gunPage_, &GunPage::refreshEditor);
    }
    if (auto* link = control<shell::SkinLabel>(QStringLiteral("Btn_WebLink"))) {
        connect(link, &shell::SkinLabel::clicked, this, &TForm1::Btn_WebLinkClick);
    }
    if (auto* b = control<QPushButton>(QStringLiteral("Btn_Default"))) {
        connect(b, &QPushButton::clicked, files_, &FileButtons::Btn_DefaultClick);
    }
    if (auto* b = control<QPushButton>(QStringLiteral("Btn_ImportBaseMacro"))) {
        connect(b, &QPushButton::clicked, &macroPage_->deviceList(),
                &DeviceMacroList::Btn_ImportBaseMacroClick);
    }
}

bool TForm1::FormCreate() {
    // 1. Nothing can be clicked until the language switch at the end.
    setOverlaysVisible(true);
    // 2. The notification-area icon: no menu, no actions.
    createTrayIcon();
    // 3. Idle run-time state.
    noDeviceView_ = false;
    // The session's loading and status-refresh flags start idle.
    session_.setLoading(false);
    session_.statusRefreshFlag() = false;
    gestures_->reset();
    // 4. The background decides the window size.
    const QSize skin = skin_->LoadSkinBackground();
    // Without a usable background, the default 1030 by 662 size stays.
    if (!skin.isEmpty()) {
        skinWidth_ = skin.width();
        skinHeight_ = skin.height();
    }
    for (int n = 1; n <= 5; ++n) {
        if (QWidget* o = control("Disable_All_" + N(n)))
            o->setGeometry(0, 0, skinWidth_, skinHeight_);
    }
    if (QWidget* o = control(QStringLiteral("Disable_All_4_1")))
        o->setGeometry(0, 0, skinWidth_, skinHeight_);
    // 5. Window and pages.
    setFixedSize(skinWidth_, skinHeight_);
    for (int n = 1; n <= 6; ++n)
        control("gbPage" + N(n))->setGeometry(0, 0, skinWidth_, skinHeight_);
    // The seventh container has its own fixed size and does not follow the skin.
    control(QStringLiteral("gbPage7"))->setGeometry(0, 0, 1256, 680);
    notice_->place({skinWidth_, skinHeight_});
    // 6. Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Centres the window on the primary screen. A screen 1920 wide at x 0 and a skin 1030 wide
        // give x = 445.
        move(s.left() + (s.width() - skinWidth_) / 2, s.top() + (s.height() - skinHeight_) / 2);
    }
    // 7. Borderless and shaped.
    makeShaped();
    // 8. No mouse yet.
    session_.ForgetMouse();
    // 9. The hint handler and the overlays again.
    qApp->installEventFilter(this);
    setOverlaysVisible(true);
    // 10., 11. First pictures and the option table.
    skin_->LoadDefaultSkinImages();
    skin_->ReadOrgTable();
    // The gun display is forced only after the option table is read, so the table cannot undo it.
    if (env_.gunDisplay) skin_->forceGunDisplay();
    skin_->LoadLanguageTables();
    // Refreshed again because the language tables now supply the key names.
    keyPage_->refreshKeyContext();
    // 12. The PC macro library; 13., 14. the fire macros and the engineering
    // terms come with their pages.
    macroPage_->CheckPCMacro();
    gunPage_->LoadFireMacroList();
    // 15. Layout and language 1; every key menu row is captioned by its text.
    skin_->textConfig().menuEntries = KeyMenuCaptions();
    skin_->ApplyLayoutAndTexts();
    skin_->AttachStateImages();
    // 16. Row height of the macro lists.
    for (const char* name :
         {"LB_PCMacroName", "LB_MacroName", "LB_macro", "LB_FireMacroName", "LB_FireMacro"}) {
        if (auto* list = control<QListWidget>(QString::fromLatin1(name))) {
            list->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }")
                                    .arg(skin_->layout().macroNameHeight));
        }
    }
    // 17. What to look for, from the first default image; 21. DeviceIdList entry 1.
    session_.configure(loadDefaultImages(), static_cast<uint8_t>(skin_->org().revManuId),
                       static_cast<uint8_t>(skin_->org().revProId));
    // 18. The default configuration while no mouse is connected.
    RefreshErrorAP();
    // 19. The pointer settings.
    advanced_->refreshPointer();
    // 20. The application title of the active language.
    setApplicationTitle(languageText("Title"));
    // 22. Page 1 only.
    showOnlyPage(1);
    // 24. Language 1; it ends by hiding the overlays.
    Btn_LangClick(skin_->languageNumber());
    if (env_.engineering) showEngineerButtons();
    // 25.
    update();
    // The whole sequence still runs. The problems are only shown at the end, and false is
    // returned.
    if (!skin_->problems().empty()) {
        shell::ShowStartupProblems(this, skin_->problems());
        return false;
    }
    return true;
}

int TForm1::pageMark() const {
    // The first checked strip button wins; with none checked, page 1 is assumed.
    for (int n = 1; n <= 8; ++n) {
        if (mark(n)->isChecked()) return n;
    }
    return 1;
}

QAbstractButton* TForm1::mark(int n) const {
    return control<QAbstractButton>("rb_" + N(n));
}

bool TForm1::pageOneOverlayVisible() const {
    QWidget* o = control(QStringLiteral("Disable_All_1"));
    // False when the overlay is missing as well as when it is hidden.
    return o != nullptr && !o->isHidden();
}

void TForm1::setApplicationTitle(const QString& title) {
    shell::SkinnedWindow::setApplicationTitle(title, QString::fromLatin1(kApplicationTitle));
    // The task bar shows the window's title. A second start finds this window
    // by kMainWindowCaption, never by the title, so the title may follow the
    // language.
    setWindowTitle(applicationTitle());
}

bool TForm1::factoryMode() const {
    return gestures_->factoryMode();
}

bool TForm1::statusRefreshing() const {
    return session_.statusRefreshFlag().load();
}

int TForm1::languageNumber() const {
    return skin_->languageNumber();
}

QString TForm1::languageText(const char* id) const {
    return skin_->LanguageText(id);
}

void TForm1::RefreshFormMessagDialog(const QString& text) {
    showMessage(text, languageText("FontName"));
}

bool TForm1::AskYesNoId(const char* id) {
    return AskYesNo(languageText(id));
}

bool TForm1::AskYesNo(const QString& question) {
    QString text = question;
    // "\r\n" must be replaced before a lone "\r"; otherwise it would become two line breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shell::AskYesNo(this, applicationTitle(), text, languageText("Str803"),
                           languageText("Str804"),
                           shell::DialogLook{&store(), languageText("FontName")});
}

void TForm1::ShowMessageId(const char* id) {
    RefreshFormMessagDialog(languageText(id));
}

void TForm1::HideAllMenu() {
    for (const char* name :
         {"Pnl_Main", "Pnl_MseKey", "Pnl_Special", "Pnl_Media", "Pnl_WWW", "Pnl_MyPC",
          "Pnl_FireKey", "Pnl_CPIKey", "Pnl_ACPI", "Pnl_Profile", "LB_Name", "LB_Script",
          "Pnl_PCMacro", "Pnl_DevMacro", "Pnl_DevContent", "Pnl_DevFireMacro", "Pnl_DevFireContent",
          "Pnl_AdjustXY"}) {
        if (QWidget* w = control(QString::fromLatin1(name))) w->hide();
    }
    // A row chosen or left behind with the lists shows plain the next time.
    if (keyPage_ != nullptr) keyPage_->menu().clearHighlights();
}

void TForm1::RefreshAPPage() {
    int page = 0;
    const int m = pageMark();
    // No device, or marks 1 to 3 (the key sets), show gbPage1. Marks 4 to 7 show gbPage2 to
    // gbPage5, so the macro mark 6 shows gbPage4. Mark 8 leaves page 0, which hides every
    // container.
    if (noDeviceView_ || (m >= 1 && m <= 3)) {
        page = 1;
    } else if (m >= 4 && m <= 7) {
        page = m - 2;
    }
    for (int n = 1; n <= 7; ++n) control("gbPage" + N(n))->setVisible(n == page);
    // A language switch gave the strip its table colour again.
    if (noDeviceView_) dimPageStrip(true);
    if (page == 4) macroPage_->showGroups();
}

void TForm1::Img_BaseMouseDown() {
    HideAllMenu();
    // The move starts once the mouse really moves, so that double-clicks on
    // the background still arrive.
    armDrag();
}

void TForm1::Btn_Web_0Click() {
    // Every copy of the web picture switches to WebS_02, even when the link does not open.
    for (QWidget* w : skin_->controls().copies(QStringLiteral("Img_Web"))) {
        shell::ShowPicture(w, QStringLiteral("WebS_02"), store());
    }
    if (skin_->org().webOpens()) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(skin_->org().web)));
    }
}

void TForm1::Btn_WebLinkClick() {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(skin_->org().web)));
}

void TForm1::Btn_LangClick(int k) {
    skin_->SwitchLanguage(k);
    lighting_->RefreshCaptions();
    // Key labels show function names, which the language decides.
    const int m = pageMark();
    // Marks 1 to 3 refresh key sets 0 to 2; any other page refreshes key set 0.
    keyPage_->RefreshProfileKeys(m >= 1 && m <= 3 ? m - 1 : 0);
    advanced_->showAimLevel(-1);
    advanced_->hideSwatchesForSync();
    if (auto* link = control<QLabel>(QStringLiteral("Btn_WebLink"))) {
        link->setText(QString::fromStdString(skin_->org().web));
    }
    notice_->refreshTexts();
    // The layout pass hid the Engineer button again.
    if (env_.engineering) showEngineerButtons();
    // The switch ends by uncovering the pages; an open insert panel keeps its lock.
    if (m == 6 && !noDeviceView_) macroPage_->showGroups();
}

bool TForm1::connectionUsable() const {
    return session_.connectionUsable();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A whole-image write or a restart finishes first (busy window up); the
    // session says when.
    if (session_.deferClose()) {
        event->ignore();
        return;
    }
    // FormCloseQuery: the link is marked closed and nothing is written.
    session_.close();
    shell::SkinnedWindow::closeEvent(event);
}

orvan::DefaultImages TForm1::loadDefaultImages() {
    orvan::DefaultImages images;
    // Each image starts filled with 0xFF, and resource ORVANDATA_CFG(n+1) is copied over it. Data
    // shorter than kImageSize leaves a 0xFF tail, longer data is cut off, and a missing resource
    // leaves the whole image 0xFF.
    for (size_t n = 0; n < images.size(); ++n) {
        const auto bytes = store().data(QStringLiteral("ORVANDATA_CFG%1").arg(n + 1));
        images[n].fill(0xFF);
        if (!bytes) continue;
        const auto count = std::min<qsizetype>(bytes->size(), orvan::kImageSize);
        std::copy(bytes->constBegin(), bytes->constBegin() + count, images[n].begin());
    }
    return images;
}

}  // namespace orvandesk
