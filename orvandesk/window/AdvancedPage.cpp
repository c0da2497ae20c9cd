/*
 * Drives the advanced page: the DPI level rows with value sliders, current-level markers and
 * colour swatches, the AIM DPI slider, the four report rates, and the desktop pointer sliders and
 * checks. The constructor looks up the skin controls by name, and attach builds sliders and groups
 * over them, routing each click to a handler. DPI and rate handlers ignore clicks while the
 * session is loading, hold the overlay up, update the shared DpiLevels model and the image, send
 * the value to the mouse live and then store it. refreshFromImage and showPointer repaint the page
 * from the model, image and pointer state.
 */
#include "orvandesk/window/AdvancedPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QRadioButton>

#include "common/keys/TextLookup.h"
#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "orvandesk/image/FieldCodec.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"

namespace orvandesk {

namespace {

QString N(int n) {
    return QString::number(n);
}

// No desktop to reach: nothing is read, kept or applied.
class NoPointerSettings : public platform::PointerSettings {
public:
    std::optional<platform::PointerValues> read(platform::PointerGroup) override { return {}; }
    bool write(platform::PointerGroup, const platform::PointerValues&) override { return false; }
    void apply(const platform::PointerApplied&) override {}
};

// pointer_ is bound to *pointerSettings_ in the constructor, which needs an object; a null pointer
// is replaced by one that reads nothing and applies nothing.
std::shared_ptr<platform::PointerSettings> OrNone(std::shared_ptr<platform::PointerSettings> p) {
    if (p) return p;
    return std::make_shared<NoPointerSettings>();
}

// Slider position k matches the control named base+k, e.g. "Img_DPI3_" gives Img_DPI3_1,
// Img_DPI3_2 and so on.
QList<QWidget*> Positions(const PageContext& c, const QString& base, int count) {
    QList<QWidget*> out;
    for (int k = 1; k <= count; ++k) out.append(c.control(base + N(k)));
    return out;
}

// Only real buttons are ticked; other widgets and null fall through the cast and are left alone.
void Check(QWidget* w, bool on) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(on);
}

}  // namespace

// The page overlay over one handler's live writes, so that no second click
// reaches the page meanwhile; taken down on every way out.
class AdvancedPage::Overlay {
public:
    // raise puts the overlay above the page's controls so it catches clicks; a skin without
    // Disable_All_2 leaves o_ null and the guard does nothing.
    explicit Overlay(const AdvancedPage& s) : o_(s.overlay_) {
        if (o_ != nullptr) {
            o_->show();
            o_->raise();
        }
    }
    // Runs on every return from the handler, early returns included, so the overlay cannot stay
    // up.
    ~Overlay() {
        if (o_ != nullptr) o_->hide();
    }
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

private:
    QWidget* o_;
};

AdvancedPage::AdvancedPage(PageContext context, std::shared_ptr<platform::PointerSettings> pointer,
                           QObject* parent)
    : QObject(parent),
      c_(context),
      dpi_(context.session.dpi()),
      pointerSettings_(OrNone(std::move(pointer))),
      pointer_(*pointerSettings_),
      overlay_(context.control(QStringLiteral("Disable_All_2"))) {
    // Names are built per level, e.g. level 3 looks up lbl_DPI3, Img_DPI3, lbl_DPI3Col,
    // cs_DPI3Col, lbl_DPI3Value and rb_DPI3.
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        levelNames_[i] = c_.control("lbl_DPI" + N(n));
        levelMarkers_[i] = c_.control("Img_DPI" + N(n));
        levelColours_[i] = c_.control("lbl_DPI" + N(n) + "Col");
        levelSwatches_[i] = c_.control("cs_DPI" + N(n) + "Col");
        levelValues_[i] = c_.control("lbl_DPI" + N(n) + "Value");
        levelRadios_[i] = c_.control("rb_DPI" + N(n));
    }
    for (int k = 1; k <= 4; ++k)
        rateRadios_[static_cast<std::size_t>(k - 1)] = c_.control("rb_Rep" + N(k));
    aimValue_ = c_.control(QStringLiteral("lbl_AIMDPIValue"));
    // attach works on the controls looked up above, so it runs last.
    attach();
}

AdvancedPage::~AdvancedPage() = default;

void AdvancedPage::attach() {
    const shell::ResourceStore& store = c_.store;
    // Knob is only the starting style; refreshFromImage and showPointer replace it with the one
    // the skin's dpiLedStatus names.
    const auto style = shell::SkinSlider::Style::Knob;
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        auto* slider = new shell::SkinSlider(
            store, Positions(c_, "Img_DPI" + N(n) + "_", orvan::kDpiPositions),
            QStringLiteral("Bar2_E"), QStringLiteral("Bar2_D"), style, this);
        levelSliders_[i] = slider;
        // The lambda carries the row's level n with the slider's 1-based position.
        connect(slider, &shell::SkinSlider::positionClicked, this,
                [this, n](int k) { DPIVlaue_OnClick(n, k); });
        if (auto* name = qobject_cast<shell::SkinLabel*>(levelNames_[i])) {
            connect(name, &shell::SkinLabel::clicked, this, [this, n] { DPILevel_OnClick(n); });
        }
        if (auto* marker = qobject_cast<shell::SkinPicture*>(levelMarkers_[i])) {
            connect(marker, &shell::SkinPicture::clicked, this,
                    [this, n] { CurrentDPI_OnClick(n); });
        }
        if (auto* colour = qobject_cast<shell::SkinLabel*>(levelColours_[i])) {
            connect(colour, &shell::SkinLabel::clicked, this, [this, n] { lbl_DPIColClick(n); });
        }
    }
    aim_ = new shell::SkinSlider(store, Positions(c_, "Img_AIMDPI_", orvan::kDpiPositions),
                                 QStringLiteral("Bar2_E"), QStringLiteral("Bar2_D"), style, this);
    connect(aim_, &shell::SkinSlider::positionClicked, this, &AdvancedPage::AIMDPIValue_OnClick);
    QList<shell::SkinRadioGroup::Option> options;
    for (int k = 1; k <= 4; ++k)
        options.append(shell::SkinRadioGroup::Option{c_.control("Img_Rep" + N(k)),
                                                     c_.control("lbl_Rep" + N(k))});
    rate_ = new shell::SkinRadioGroup(store, options, QStringLiteral("RdS_E"),
                                      QStringLiteral("RdS_D"), this);
    // The group reports a 0-based index; the handler and the model use options 1..4.
    connect(rate_, &shell::SkinRadioGroup::clicked, this,
            [this](int index) { ReportRate_OnClick(index + 1); });

    // Builds one of the three pointer sliders over Img_<base>1 onward with the Bar1 pictures, e.g.
    // "Spd" gives Img_Spd1, Img_Spd2 and so on.
    auto pointerSlider = [&](const char* base, void (AdvancedPage::*handler)(int)) {
        auto* slider =
            new shell::SkinSlider(store,
                                  Positions(c_, QStringLiteral("Img_%1").arg(QLatin1String(base)),
                                            orvan::kPointerPositions),
                                  QStringLiteral("Bar1_E"), QStringLiteral("Bar1_D"), style, this);
        connect(slider, &shell::SkinSlider::positionClicked, this, handler);
        return slider;
    };
    speed_ = pointerSlider("Spd", &AdvancedPage::MseSpd_OnClick);
    doubleClick_ = pointerSlider("DbSpd", &AdvancedPage::MseDbSpd_OnClick);
    wheel_ = pointerSlider("ScrSpd", &AdvancedPage::MseScrSpd_OnClick);
    acceleration_ = new shell::SkinCheck(store, c_.control(QStringLiteral("Img_IsControl")),
                                         c_.control(QStringLiteral("lbl_IsControl")),
                                         QStringLiteral("CbS_E"), QStringLiteral("CbS_D"), this);
    connect(acceleration_, &shell::SkinCheck::toggled, this, &AdvancedPage::lbl_IsControlClick);
    oneScreen_ = new shell::SkinCheck(store, c_.control(QStringLiteral("Img_IsScreen")),
                                      c_.control(QStringLiteral("lbl_IsScreen")),
                                      QStringLiteral("CbS_E"), QStringLiteral("CbS_D"), this);
    connect(oneScreen_, &shell::SkinCheck::toggled, this, &AdvancedPage::lbl_IsScreenClick);
}

// Writes to the mouse now and leaves the kept image untouched.
void AdvancedPage::send(const orvan::Setting& s, uint8_t value) {
    c_.session.live().set(s, value);
}

// Skipped while loading, so reading an image does not write it back; otherwise the image byte is
// set and the setting saved.
void AdvancedPage::store(const orvan::Setting& s, uint8_t value) {
    if (c_.session.loading()) return;
    c_.session.image().data[s.offset] = value;
    c_.session.StoreSetting(s);
}

int AdvancedPage::levelCount() const {
    return dpi_.count();
}
int AdvancedPage::currentItem() const {
    return dpi_.currentItem();
}
int AdvancedPage::currentLevelShown() const {
    return dpi_.shownLevel();
}
int AdvancedPage::rememberedReportRate() const {
    return dpi_.rememberedRate();
}

// --- DPI levels

void AdvancedPage::setLevelInUse(int level, bool inUse) {
    // Only the name colour and the slider, marker and colour label change; the swatch and value
    // label stay as they are.
    const auto i = static_cast<std::size_t>(level - 1);
    const orvan::skin::LayoutValues& layout = c_.skin.layout();
    shell::SetTextColour(levelNames_[i],
                         inUse ? layout.colourDSelected : layout.colourDNotSelected);
    levelSliders_[i]->setEnabled(inUse);
    for (QWidget* c : {levelMarkers_[i], levelColours_[i]}) {
        if (c != nullptr) c->setEnabled(inUse);
    }
}

// Ticks at most one marker and radio; level 0 or out of range unticks all. The model records the
// level only when that row has a radio control, otherwise 0.
void AdvancedPage::markCurrent(int level) {
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        shell::ShowPicture(levelMarkers_[i],
                           n == level ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"),
                           c_.store);
        Check(levelRadios_[i], n == level);
    }
    dpi_.setShownLevel(level >= 1 && level <= orvan::kDpiLevels &&
                               levelRadios_[static_cast<std::size_t>(level - 1)]
                           ? level
                           : 0);
}

void AdvancedPage::showCurrentLevel(int level) {
    markCurrent(level);
}

// steps is the 0-based count byte: steps 3 marks level 4 current and makes item 3, then sends
// DpiSteps live without storing it.
void AdvancedPage::stepCountRefresh(int steps) {
    c_.frame.HideAllMenu();
    markCurrent(steps + 1);
    dpi_.setCurrentItem(steps);
    send(orvan::setting::DpiSteps, static_cast<uint8_t>(steps));
}

// The index is 0-based and the slider 1-based: index 0 sets position 1 and captions text 300.
void AdvancedPage::showLevelValue(int level, int index) {
    levelSliders_[static_cast<std::size_t>(level - 1)]->setPosition(index + 1);
    shell::SetCaption(levelValues_[static_cast<std::size_t>(level - 1)],
                      c_.frame.languageText(keys::TextIdName(300 + index).c_str()));
}

// The swatch takes the three image bytes at the level's colour offset as red, green and blue.
void AdvancedPage::paintSwatch(int level) {
    QWidget* swatch = levelSwatches_[static_cast<std::size_t>(level - 1)];
    if (swatch == nullptr) return;
    const auto& data = c_.session.image().data;
    const std::size_t at = orvan::CpiColourOffset(static_cast<std::size_t>(level));
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: none;")
                              .arg(QColor(data[at], data[at + 1], data[at + 2]).name()));
}

void AdvancedPage::showRate(int option) {
    rate_->setChosen(option - 1);
    for (int k = 1; k <= 4; ++k) Check(rateRadios_[static_cast<std::size_t>(k - 1)], k == option);
}

void AdvancedPage::refreshFromImage() {
    // The session has put the image into the DPI model already.
    const auto style = shell::SkinSlider::StyleOf(c_.skin.org().dpiLedStatus);
    // The style follows the skin's dpiLedStatus.
    for (auto* slider : levelSliders_) slider->setStyle(style);
    aim_->setStyle(style);
    // All rows go off first and then the first count come on, so a count that shrank leaves no row
    // enabled past it.
    for (int n = 1; n <= orvan::kDpiLevels; ++n) setLevelInUse(n, false);
    for (int n = 1; n <= dpi_.count(); ++n) setLevelInUse(n, true);
    const auto& data = c_.session.image().data;
    const std::span<const uint8_t, 4> levels(&data.bytes[orvan::field::CpiLevels], 4);
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        // 15 is an empty level; 12 to 14 name no value: both leave the row as it was.
        if (orvan::CpiLevelIndex(levels, n) >= orvan::kDpiPositions) continue;
        showLevelValue(n, dpi_.value(n));
    }
    showRate(dpi_.reportRateOption());
    // Swatches are painted before hideSwatchesForSync so that a Sync mouse ends with them hidden.
    for (int n = 1; n <= orvan::kDpiLevels; ++n) paintSwatch(n);
    hideSwatchesForSync();
    // Marked last, after the rows have been enabled.
    markCurrent(dpi_.shownLevel());
}

void AdvancedPage::hideSwatchesForSync() {
    // A "Sync" mouse has no level colours; where the layout shows the
    // swatches for the other types, it keeps doing so.
    if (c_.session.leds().type().type() != orvan::LedType::Sync) return;
    for (QWidget* swatch : levelSwatches_) {
        if (swatch != nullptr) swatch->hide();
    }
}

// Clicking a level's name changes how many levels are in use; LevelCountAfterClick gives the new
// count from the old one and the level clicked.
void AdvancedPage::DPILevel_OnClick(int level) {
    if (c_.session.loading() || level < 1 || level > orvan::kDpiLevels) return;
    Overlay overlay(*this);
    const int before = dpi_.count();
    const bool inUse = level <= before;
    // The only level left cannot be turned off.
    if (inUse && before == 1) return;
    const int count = orvan::LevelCountAfterClick(before, level);
    if (count > before) {
        setLevelInUse(level, true);
        markCurrent(level);
    } else if (count < before) {
        setLevelInUse(level, false);
        // When the current level goes out of use, the mark moves one level down.
        if (currentLevelShown() == level) markCurrent(level - 1);
    }
    dpi_.setCount(count);
    const int steps = count - 1;
    // stepCountRefresh marks level count as current, e.g. count 4 gives steps 3 with level 4
    // marked.
    stepCountRefresh(steps);
    // The item follows whatever markCurrent left shown: with the rows' radios present that is
    // count-1, and with none it is -1.
    dpi_.setCurrentItem(currentLevelShown() - 1);
    send(orvan::setting::DpiSteps, static_cast<uint8_t>(steps));
    store(orvan::setting::DpiSteps, static_cast<uint8_t>(steps));
}

// Only a level in use can become current; the byte sent and stored is 0-based, so level 2 sends 1.
void AdvancedPage::CurrentDPI_OnClick(int level) {
    if (c_.session.loading() || level < 1 || level > dpi_.count()) return;
    Overlay overlay(*this);
    markCurrent(level);
    send(orvan::setting::CurrentDpi, static_cast<uint8_t>(level - 1));
    dpi_.setCurrentItem(level - 1);
    store(orvan::setting::CurrentDpi, static_cast<uint8_t>(level - 1));
}

// position is the slider's 1-based click, and the stored index is position-1.
void AdvancedPage::DPIVlaue_OnClick(int level, int position) {
    if (c_.session.loading() || level < 1 || level > dpi_.count()) return;
    if (position < 1 || position > orvan::kDpiPositions) return;
    Overlay overlay(*this);
    showLevelValue(level, position - 1);
    dpi_.setValue(level, static_cast<uint8_t>(position - 1));
    // The byte is built by CpiPairByte from the whole values array, not from this level alone.
    send(orvan::setting::DpiLevelPair(level), orvan::CpiPairByte(dpi_.values(), level));
    // The mouse takes a new value when its level is entered: step away and back.
    const int c = dpi_.currentItem();
    // Item 0 steps to 1 and back, and item 3 steps to 2 and back, so the byte sent never goes
    // below 0.
    send(orvan::setting::CurrentDpi, static_cast<uint8_t>(c > 0 ? c - 1 : c + 1));
    send(orvan::setting::CurrentDpi, static_cast<uint8_t>(c));
    const orvan::Setting pair = orvan::setting::DpiLevelPair(level);
    store(pair, orvan::CpiPairByte(dpi_.values(), level));
}

// Only levels in use take a colour here. A set chooseColour is asked instead of the dialog, and a
// cancelled dialog gives an invalid colour, so nothing changes.
void AdvancedPage::lbl_DPIColClick(int level) {
    if (c_.session.loading() || level < 1 || level > dpi_.count()) return;
    const auto& data = c_.session.image().data;
    const std::size_t at = orvan::CpiColourOffset(static_cast<std::size_t>(level));
    const QColor now(data[at], data[at + 1], data[at + 2]);
    std::optional<QColor> chosen;
    if (chooseColour) {
        chosen = chooseColour(now);
    } else {
        const QColor c = QColorDialog::getColor(now, &c_.root);
        if (c.isValid()) chosen = c;
    }
    if (chosen) setLevelColour(level, *chosen);
}

void AdvancedPage::setLevelColour(int level, QColor colour) {
    // Checks against the eight levels rather than the count, so a caller may colour a level that
    // is not in use.
    if (c_.session.loading() || level < 1 || level > orvan::kDpiLevels) return;
    auto& data = c_.session.image().data;
    const orvan::Setting s = orvan::setting::DpiColour(level);
    const std::array<uint8_t, 3> rgb = {static_cast<uint8_t>(colour.red()),
                                        static_cast<uint8_t>(colour.green()),
                                        static_cast<uint8_t>(colour.blue())};
    // Each part that changes goes out on its own, as its edit box sends it.
    for (std::size_t c = 0; c < 3; ++c) {
        if (data[s.offset + c] == rgb[c]) continue;
        c_.session.live().setPart(s, c, rgb[c]);
        data[s.offset + c] = rgb[c];
    }
    paintSwatch(level);
    // After the changed parts, the full triple goes out in one set and the setting is saved; the
    // loop has already written the new bytes into the image.
    c_.session.live().set(s, rgb[0], rgb[1], rgb[2]);
    c_.session.StoreSetting(s);
}

void AdvancedPage::AIMDPIValue_OnClick(int position) {
    if (c_.session.loading() || position < 1 || position > orvan::kDpiPositions) return;
    Overlay overlay(*this);
    // The level goes into the key context before SettingAIMKey reads it.
    c_.session.assignment().context().aimLevel = position;
    if (aim_ != nullptr) aim_->setPosition(std::clamp(position, 1, orvan::kDpiPositions));
    SettingAIMKey(position);
}

void AdvancedPage::SettingAIMKey(int level) {
    orvan::OrvanSession& s = c_.session;
    // The key context is refreshed first so the assignment sees the current keys.
    s.refreshKeyContext();
    if (s.assignment().SettingAIMKey(level)) {
        if (!s.loading()) s.WriteProfiles();
    } else if (!s.loading()) {
        // No AIM key to carry the level: back to 200 DPI.
        s.assignment().context().aimLevel = 1;
        c_.frame.ShowMessageId("Str105");
    }
    // Either way, -1 repaints from the context without reading a key set.
    showAimLevel(-1);
}

// keySet 0 or more takes the AIM level from that key set when it holds one; -1 only shows the
// context's level.
void AdvancedPage::showAimLevel(int keySet) {
    orvan::KeyAssignment& assignment = c_.session.assignment();
    if (keySet >= 0) {
        if (const auto level = assignment.AimLevelOfKeySet(keySet))
            assignment.context().aimLevel = *level;
    }
    const int level = assignment.context().aimLevel;
    if (aimValue_ != nullptr) {
        // AIM levels are 1-based, so level 1 gives text 299+1 = 300, the same text as DPI index 0.
        shell::SetCaption(aimValue_, c_.frame.languageText(keys::TextIdName(299 + level).c_str()));
    }
    if (aim_ != nullptr) aim_->setPosition(std::clamp(level, 1, orvan::kDpiPositions));
}

void AdvancedPage::ReportRate_OnClick(int option) {
    if (c_.session.loading() || option < 1 || option > 4) return;
    Overlay overlay(*this);
    showRate(option);
    auto& data = c_.session.image().data;
    // The option goes into the Option0 byte, which is then sent whole.
    data[orvan::field::Option0] = orvan::WithReportRateOption(data[orvan::field::Option0], option);
    // When the rate matches the remembered one, the image byte is changed and sent but not stored,
    // and there is no restart.
    const bool changed = dpi_.chooseReportRate(option);
    send(orvan::setting::ReportRate, data[orvan::field::Option0]);
    // The mouse takes a new rate only from power-up, which loads its memory:
    // the rate goes there first. The read after it puts the window right.
    if (changed) {
        c_.session.StoreSetting(orvan::setting::ReportRate);
        c_.session.RestartMouse();
    }
}

// --- Pointer settings

void AdvancedPage::showPointer() {
    // The program's own lists scroll as the desktop is told to; one screen
    // per notch has no such setting and keeps Qt's default.
    if (pointer_.state().wheelLines > 0)
        QApplication::setWheelScrollLines(pointer_.state().wheelLines);
    // The pointer sliders take the same skin style as the DPI sliders.
    const auto style = shell::SkinSlider::StyleOf(c_.skin.org().dpiLedStatus);
    const orvan::PointerState& s = pointer_.state();
    for (auto [slider, position] :
         {std::pair{speed_, s.speedPosition}, std::pair{doubleClick_, s.doubleClickPosition},
          std::pair{wheel_, s.wheelPosition}}) {
        slider->setStyle(style);
        slider->setPosition(position);
    }
    // With one screen per notch the line count does not apply, so the wheel slider and its labels
    // lbl_ScrSpd1 onward are disabled.
    wheel_->setEnabled(!s.oneScreen);
    for (int k = 1; k <= orvan::kPointerPositions; ++k) {
        if (QWidget* label = c_.control("lbl_ScrSpd" + N(k))) label->setEnabled(!s.oneScreen);
    }
    acceleration_->setChecked(s.accelerationOn);
    oneScreen_->setChecked(s.oneScreen);
    // Plain checkbox controls, where the skin has them, are kept in step with the skin checks.
    Check(c_.control(QStringLiteral("cb_IsControl")), s.accelerationOn);
    Check(c_.control(QStringLiteral("cb_IsScreen")), s.oneScreen);
}

// Both refresh calls run before showPointer so it paints the values they leave in state().
void AdvancedPage::refreshPointer() {
    pointer_.RefreshMouseSystemParameterA();
    pointer_.RefreshMouseSystemParameterB();
    showPointer();
}

// Each pointer handler changes one value through pointer_ under the overlay and then repaints the
// whole pointer area from its state.
void AdvancedPage::MseSpd_OnClick(int position) {
    Overlay overlay(*this);
    pointer_.setSpeedPosition(position);
    showPointer();
}

void AdvancedPage::MseDbSpd_OnClick(int position) {
    Overlay overlay(*this);
    pointer_.setDoubleClickPosition(position);
    showPointer();
}

void AdvancedPage::MseScrSpd_OnClick(int position) {
    Overlay overlay(*this);
    pointer_.setWheelPosition(position);
    showPointer();
}

void AdvancedPage::lbl_IsControlClick() {
    Overlay overlay(*this);
    // Toggles rather than sets, so the new state is the opposite of the one pointer_ held.
    pointer_.toggleAcceleration();
    showPointer();
}

void AdvancedPage::lbl_IsScreenClick() {
    Overlay overlay(*this);
    // Turning this on also disables the wheel slider in showPointer.
    pointer_.toggleOneScreen();
    showPointer();
}

}  // namespace orvandesk
