/*
 * Builds the advanced page's skinned controls over the window's named widgets and answers their
 * clicks: how many DPI levels are in use, the current level, each level's value and colour, the
 * AIM DPI row, the report rate and the desktop pointer settings. attach wires each slider, label,
 * check and radio group to its handler. refreshFromImage reads the image bytes into the page state
 * (count_, values_, currentItem_, rememberedRate_), and the handlers then keep that state in step
 * with what they send. Every mouse-setting handler returns at once while the window reports an
 * image load, and most hold the Overlay up while they write.
 */
#include "orvandesk/window/AdvancedSettings.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QRadioButton>
#include <QTimer>

#include "common/keys/TextLookup.h"
#include "common/shell/Skin.h"
#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "orvandesk/image/FieldCodec.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/window/AfterTransfer.h"
#include "orvandesk/window/DeviceSession.h"
#include "orvandesk/window/MainWindow.h"

namespace orvandesk {

namespace {

// Shorthand for numbered control names, e.g. "lbl_DPI" + N(3) gives lbl_DPI3.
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

// Swaps a null pointer-settings object for the do-nothing one, so pointer_ can be bound to
// *pointerSettings_ and the pointer handlers need no null checks.
std::shared_ptr<platform::PointerSettings> OrNone(std::shared_ptr<platform::PointerSettings> p) {
    if (p) return p;
    return std::make_shared<NoPointerSettings>();
}

// Collects the controls base1..base<count>; e.g. base "Img_DPI2_" with count 3 asks for
// Img_DPI2_1, Img_DPI2_2 and Img_DPI2_3, and each name keeps its place whatever the window returns
// for it, so list index k-1 stays position k.
QList<QWidget*> Positions(const TForm1& w, const QString& base, int count) {
    QList<QWidget*> out;
    for (int k = 1; k <= count; ++k) out.append(w.control(base + N(k)));
    return out;
}

}  // namespace

// The page overlay over one handler's live writes, so that no second click
// reaches the page meanwhile; taken down on every way out.
class AdvancedSettings::Overlay {
public:
    // Looks up the page's covering widget; a skin without Disable_All_2 makes the guard do
    // nothing.
    explicit Overlay(const AdvancedSettings& s) : o_(s.control(QStringLiteral("Disable_All_2"))) {
        if (o_ != nullptr) {
            o_->show();
            o_->raise();
        }
    }
    ~Overlay() {
        if (o_ != nullptr) o_->hide();
    }
    // Copying is deleted so the overlay is hidden by one guard only.
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

private:
    QWidget* o_;
};

// The window is the QObject parent, so Qt deletes this object with it; pointer_ is built on
// *pointerSettings_, which OrNone has already made non-null.
AdvancedSettings::AdvancedSettings(TForm1& window,
                                   std::shared_ptr<platform::PointerSettings> pointer)
    : QObject(&window),
      w_(window),
      pointerSettings_(OrNone(std::move(pointer))),
      pointer_(*pointerSettings_) {}

AdvancedSettings::~AdvancedSettings() = default;

QWidget* AdvancedSettings::control(const QString& name) const {
    return w_.control(name);
}

// Creates the skinned controls and connects each click to its handler. The DPI lambdas capture
// their 1-based level n so one handler serves all levels, and the rate group's 0-based index
// becomes the 1-based option that ReportRate_OnClick expects.
void AdvancedSettings::attach() {
    const shell::ResourceStore& store = w_.skin().store();
    const auto style = shell::SkinSlider::Style::Knob;
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        auto* slider = new shell::SkinSlider(
            store, Positions(w_, "Img_DPI" + N(n) + "_", orvan::kDpiPositions),
            QStringLiteral("Bar2_E"), QStringLiteral("Bar2_D"), style, this);
        levelSliders_[n - 1] = slider;
        connect(slider, &shell::SkinSlider::positionClicked, this,
                [this, n](int k) { DPIVlaue_OnClick(n, k); });
        if (auto* name = qobject_cast<shell::SkinLabel*>(control("lbl_DPI" + N(n)))) {
            connect(name, &shell::SkinLabel::clicked, this, [this, n] { DPILevel_OnClick(n); });
        }
        if (auto* marker = qobject_cast<shell::SkinPicture*>(control("Img_DPI" + N(n)))) {
            connect(marker, &shell::SkinPicture::clicked, this,
                    [this, n] { CurrentDPI_OnClick(n); });
        }
        if (auto* colour = qobject_cast<shell::SkinLabel*>(control("lbl_DPI" + N(n) + "Col"))) {
            connect(colour, &shell::SkinLabel::clicked, this, [this, n] { lbl_DPIColClick(n); });
        }
    }
    // The AIM slider has as many positions as a level slider, so both share the same value range.
    aim_ = new shell::SkinSlider(store, Positions(w_, "Img_AIMDPI_", orvan::kDpiPositions),
                                 QStringLiteral("Bar2_E"), QStringLiteral("Bar2_D"), style, this);
    connect(aim_, &shell::SkinSlider::positionClicked, this,
            &AdvancedSettings::AIMDPIValue_OnClick);
    // Four report-rate options, each an image and label pair; Img_Rep1 and lbl_Rep1 make index 0.
    QList<shell::SkinRadioGroup::Option> options;
    for (int k = 1; k <= 4; ++k)
        options.append(
            shell::SkinRadioGroup::Option{control("Img_Rep" + N(k)), control("lbl_Rep" + N(k))});
    rate_ = new shell::SkinRadioGroup(store, options, QStringLiteral("RdS_E"),
                                      QStringLiteral("RdS_D"), this);
    connect(rate_, &shell::SkinRadioGroup::clicked, this,
            [this](int index) { ReportRate_OnClick(index + 1); });

    // Builds one pointer slider from Img_<base>1 onwards; the pointer sliders use the Bar1 images,
    // the DPI sliders Bar2.
    auto pointerSlider = [&](const char* base, void (AdvancedSettings::*handler)(int)) {
        auto* slider =
            new shell::SkinSlider(store,
                                  Positions(w_, QStringLiteral("Img_%1").arg(QLatin1String(base)),
                                            orvan::kPointerPositions),
                                  QStringLiteral("Bar1_E"), QStringLiteral("Bar1_D"), style, this);
        connect(slider, &shell::SkinSlider::positionClicked, this, handler);
        return slider;
    };
    speed_ = pointerSlider("Spd", &AdvancedSettings::MseSpd_OnClick);
    doubleClick_ = pointerSlider("DbSpd", &AdvancedSettings::MseDbSpd_OnClick);
    wheel_ = pointerSlider("ScrSpd", &AdvancedSettings::MseScrSpd_OnClick);
    acceleration_ = new shell::SkinCheck(store, control(QStringLiteral("Img_IsControl")),
                                         control(QStringLiteral("lbl_IsControl")),
                                         QStringLiteral("CbS_E"), QStringLiteral("CbS_D"), this);
    connect(acceleration_, &shell::SkinCheck::toggled, this, &AdvancedSettings::lbl_IsControlClick);
    oneScreen_ = new shell::SkinCheck(store, control(QStringLiteral("Img_IsScreen")),
                                      control(QStringLiteral("lbl_IsScreen")),
                                      QStringLiteral("CbS_E"), QStringLiteral("CbS_D"), this);
    connect(oneScreen_, &shell::SkinCheck::toggled, this, &AdvancedSettings::lbl_IsScreenClick);
}

// Every single-byte mouse write of the handlers goes through here, one field address at a time.
void AdvancedSettings::send(uint8_t address, uint8_t value) {
    w_.session().device().WriteLiveBytes(address, value, 0, 0, 1);
}

// --- DPI levels

void AdvancedSettings::setLevelInUse(int level, bool inUse) {
    // A level in use gets the selected text colour and enabled controls; an unused one is dimmed
    // and its slider, marker and colour label are disabled.
    const orvan::skin::LayoutValues& layout = w_.skin().layout();
    shell::SetTextColour(control("lbl_DPI" + N(level)),
                         inUse ? layout.colourDSelected : layout.colourDNotSelected);
    // level is 1-based while levelSliders_ is 0-based, so level must lie in 1..kDpiLevels.
    levelSliders_[level - 1]->setEnabled(inUse);
    for (const QString& name : {"Img_DPI" + N(level), "lbl_DPI" + N(level) + "Col"}) {
        if (QWidget* c = control(name)) c->setEnabled(inUse);
    }
}

// Shows exactly one level as current by both its picture and its radio button; a level outside
// 1..kDpiLevels, such as 0, clears every mark.
void AdvancedSettings::markCurrent(int level) {
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        shell::ShowPicture(control("Img_DPI" + N(n)),
                           n == level ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"),
                           w_.skin().store());
        if (auto* rb = qobject_cast<QRadioButton*>(control("rb_DPI" + N(n)))) {
            rb->setChecked(n == level);
        }
    }
}

// Reads the current level back from the radio buttons rather than from currentItem_; 0 means none
// is checked or the skin has no such buttons.
int AdvancedSettings::currentLevelShown() const {
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        if (auto* rb = qobject_cast<QRadioButton*>(control("rb_DPI" + N(n))); rb && rb->isChecked())
            return n;
    }
    return 0;
}

// steps is the level count minus one; e.g. steps 2 marks level 3 as current and sets currentItem_
// to 2, and the step count goes to the mouse only outside an image load.
void AdvancedSettings::stepCountRefresh(int steps) {
    w_.HideAllMenu();
    markCurrent(steps + 1);
    currentItem_ = steps;
    if (!w_.imageLoading()) send(orvan::field::CpiSteps, static_cast<uint8_t>(steps));
}

// index is 0-based while the slider is 1-based, and the caption's text id is 300 + index; e.g.
// index 4 sets position 5 and text 304.
void AdvancedSettings::showLevelValue(int level, int index) {
    levelSliders_[level - 1]->setPosition(index + 1);
    shell::SetCaption(control("lbl_DPI" + N(level) + "Value"),
                      w_.languageText(keys::TextIdName(300 + index).c_str()));
}

// Paints the swatch from the three image bytes at the level's colour offset, read as red, green
// and blue; a skin without the swatch is skipped.
void AdvancedSettings::paintSwatch(int level) {
    QWidget* swatch = control("cs_DPI" + N(level) + "Col");
    if (swatch == nullptr) return;
    const auto& data = w_.image().data;
    const std::size_t at = orvan::CpiColourOffset(static_cast<std::size_t>(level));
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: none;")
                              .arg(QColor(data[at], data[at + 1], data[at + 2]).name()));
}

// Loads the page state from the image: level count, each level's value, the report rate, the
// swatches and the current level. Every level is switched off first, then the first count_ are
// switched back on.
void AdvancedSettings::refreshFromImage() {
    const auto& data = w_.image().data;
    const auto style = shell::SkinSlider::StyleOf(w_.skin().org().dpiLedStatus);
    for (auto* slider : levelSliders_) slider->setStyle(style);
    aim_->setStyle(style);
    for (int n = 1; n <= orvan::kDpiLevels; ++n) setLevelInUse(n, false);
    // A stored step count above 7 keeps count_ as it was; e.g. byte 3 gives four levels in use.
    if (data[orvan::field::CpiSteps] <= 7) count_ = data[orvan::field::CpiSteps] + 1;
    for (int n = 1; n <= count_; ++n) setLevelInUse(n, true);
    // The level indices are read from the four bytes at CpiLevels, and CpiLevelIndex picks out
    // level n's.
    const std::span<const uint8_t, 4> levels(&data.bytes[orvan::field::CpiLevels], 4);
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        const uint8_t v = orvan::CpiLevelIndex(levels, n);
        // 15 is an empty level; 12 to 14 name no value: both leave the row as it was.
        if (v >= orvan::kDpiPositions) continue;
        showLevelValue(n, v);
        values_[n - 1] = v;
    }
    // The report-rate option read from Option0 is 1-based; the radio group is 0-based.
    const int option = orvan::ReportRateOption(data[orvan::field::Option0]);
    rate_->setChosen(option - 1);
    for (int k = 1; k <= 4; ++k) {
        if (auto* rb = qobject_cast<QRadioButton*>(control("rb_Rep" + N(k))))
            rb->setChecked(k == option);
    }
    // rememberedRate_ is the rate taken as in the mouse, so a later click restarts the mouse only
    // when the rate really differs.
    rememberedRate_ = orvan::kReportRates[option - 1];
    rateChanged_ = false;
    for (int n = 1; n <= orvan::kDpiLevels; ++n) paintSwatch(n);
    const int current = data[orvan::field::CurrentCpi];
    // A current byte above 7 leaves no level marked and keeps currentItem_ unchanged.
    markCurrent(current <= 7 ? current + 1 : 0);
    if (current <= 7) currentItem_ = current;
}

// Clicking a level name grows or shrinks the number of levels in use, as LevelCountAfterClick
// decides from the old count and the clicked level.
void AdvancedSettings::DPILevel_OnClick(int level) {
    if (w_.imageLoading() || level < 1 || level > orvan::kDpiLevels) return;
    Overlay overlay(*this);
    const bool inUse = level <= count_;
    // With one level left, clicking it changes nothing, so at least one level stays in use.
    if (inUse && count_ == 1) return;
    const int count = orvan::LevelCountAfterClick(count_, level);
    if (count > count_) {
        setLevelInUse(level, true);
        markCurrent(level);
    } else if (count < count_) {
        setLevelInUse(level, false);
        // When the removed level was the one marked current, the mark moves one level down.
        if (currentLevelShown() == level) markCurrent(level - 1);
    }
    count_ = count;
    const int steps = count_ - 1;
    stepCountRefresh(steps);
    // currentItem_ follows the mark now shown, 0-based, replacing the steps value that
    // stepCountRefresh gave it.
    currentItem_ = currentLevelShown() - 1;
    send(orvan::field::CpiSteps, static_cast<uint8_t>(steps));
}

// Only a level in use can become current; the mouse gets it 0-based, e.g. level 3 sends 2.
void AdvancedSettings::CurrentDPI_OnClick(int level) {
    if (w_.imageLoading() || level < 1 || level > count_) return;
    Overlay overlay(*this);
    markCurrent(level);
    send(orvan::field::CurrentCpi, static_cast<uint8_t>(level - 1));
    currentItem_ = level - 1;
}

// The slider position 1..kDpiPositions becomes index position-1. The level's byte at
// CpiPairAddress is rebuilt from all of values_, so any other level sharing that byte keeps its
// value.
void AdvancedSettings::DPIVlaue_OnClick(int level, int position) {
    if (w_.imageLoading() || level < 1 || level > count_) return;
    if (position < 1 || position > orvan::kDpiPositions) return;
    Overlay overlay(*this);
    showLevelValue(level, position - 1);
    values_[level - 1] = static_cast<uint8_t>(position - 1);
    send(orvan::CpiPairAddress(level), orvan::CpiPairByte(values_, level));
    // The mouse takes a new value when its level is entered: step away and back.
    const int c = currentItem_;
    // e.g. current 0 steps to 1 and back, current 2 steps to 1 and back.
    send(orvan::field::CurrentCpi, static_cast<uint8_t>(c > 0 ? c - 1 : c + 1));
    send(orvan::field::CurrentCpi, static_cast<uint8_t>(c));
}

// The level's present colour, read from the image, starts the dialog; a cancelled dialog (an
// invalid colour) or an empty test answer changes nothing.
void AdvancedSettings::lbl_DPIColClick(int level) {
    if (w_.imageLoading() || level < 1 || level > count_) return;
    const auto& data = w_.image().data;
    const std::size_t at = orvan::CpiColourOffset(static_cast<std::size_t>(level));
    const QColor now(data[at], data[at + 1], data[at + 2]);
    std::optional<QColor> chosen;
    if (chooseColour) {
        chosen = chooseColour(now);
    } else {
        const QColor c = QColorDialog::getColor(now, &w_);
        if (c.isValid()) chosen = c;
    }
    if (chosen) setLevelColour(level, *chosen);
}

// Writes the chosen colour into the image and the mouse, then repaints the swatch. Parts equal to
// the stored byte are skipped, so the same colour sends no single bytes, yet the three-byte write
// at the end still goes out.
void AdvancedSettings::setLevelColour(int level, QColor colour) {
    if (w_.imageLoading() || level < 1 || level > orvan::kDpiLevels) return;
    auto& data = w_.image().data;
    const auto at = static_cast<uint8_t>(orvan::CpiColourOffset(static_cast<std::size_t>(level)));
    const std::array<uint8_t, 3> rgb = {static_cast<uint8_t>(colour.red()),
                                        static_cast<uint8_t>(colour.green()),
                                        static_cast<uint8_t>(colour.blue())};
    // Each part that changes goes out on its own, as its edit box sends it.
    for (uint8_t c = 0; c < 3; ++c) {
        if (data[at + c] == rgb[c]) continue;
        send(static_cast<uint8_t>(at + c), rgb[c]);
        data[at + c] = rgb[c];
    }
    paintSwatch(level);
    w_.session().device().WriteLiveBytes(at, rgb[0], rgb[1], rgb[2], 3);
}

// Stores the AIM level in the assignment context, moves the AIM slider and has the window rewrite
// every AIM key with that level.
void AdvancedSettings::AIMDPIValue_OnClick(int position) {
    if (w_.imageLoading() || position < 1 || position > orvan::kDpiPositions) return;
    Overlay overlay(*this);
    w_.assignment().context().aimLevel = position;
    showAimLevel(position);
    w_.SettingAIMKey(position);
}

// Clamps to 1..kDpiPositions, so 0 or -1 show position 1 and anything above the range shows the
// last position.
void AdvancedSettings::showAimLevel(int level) {
    if (aim_ == nullptr) return;
    aim_->setPosition(std::clamp(level, 1, orvan::kDpiPositions));
}

// The option bits are merged into Option0 and sent; a rate differing from the remembered one also
// restarts and reconnects the mouse.
void AdvancedSettings::ReportRate_OnClick(int option) {
    if (w_.imageLoading() || option < 1 || option > 4) return;
    Overlay overlay(*this);
    rate_->setChosen(option - 1);
    for (int k = 1; k <= 4; ++k) {
        if (auto* rb = qobject_cast<QRadioButton*>(control("rb_Rep" + N(k))))
            rb->setChecked(k == option);
    }
    auto& data = w_.image().data;
    data[orvan::field::Option0] = orvan::WithReportRateOption(data[orvan::field::Option0], option);
    const int rate = orvan::kReportRates[option - 1];
    // rateChanged_ is set here and cleared below in the same call, so it only carries this
    // comparison's result across the send.
    if (rate != rememberedRate_) {
        rememberedRate_ = rate;
        rateChanged_ = true;
    }
    send(orvan::field::Option0, data[orvan::field::Option0]);
    if (rateChanged_) {
        rateChanged_ = false;
        // The mouse takes a new rate only from power-up; the read after it
        // puts the whole window right again.
        w_.session().stopDetectionTimer();
        w_.session().connection().RestartAndReconnect();
    }
}

// With the remembered rate at 0, the next click with any non-zero rate counts as a change and
// restarts the mouse, unless a refresh sets the rate again first.
void AdvancedSettings::forgetReportRate() {
    rememberedRate_ = 0;
    rateChanged_ = false;
}

// Reads the current level straight from the mouse's memory and marks it. During an image load
// PostponeWhileLoading gets this method as the retry, and the call returns without reading.
void AdvancedSettings::RefreshCurrentDPIStatus() {
    if (PostponeWhileLoading(w_.imageLoading(), dpiRefreshPending_, this,
                             [this] { RefreshCurrentDPIStatus(); }))
        return;
    w_.statusRefreshFlag() = true;
    // Only with I2C memory detected; otherwise nothing is read and no mark changes.
    if (w_.session().detectedI2c()) {
        // Starts at 0xFF, so a byte left unchanged fails the <= 7 check below and no mark moves.
        uint8_t level = 0xFF;
        w_.session().device().ReadDeviceMemory(orvan::field::CurrentCpi, std::span(&level, 1),
                                               false);
        if (level <= 7) markCurrent(level + 1);
    }
    w_.statusRefreshFlag() = false;
}

// --- Pointer settings

void AdvancedSettings::showPointer() {
    // Redraws every pointer control from the model's state, giving the sliders the style that goes
    // with the LED type.
    const auto style = shell::SkinSlider::StyleOf(w_.skin().org().dpiLedStatus);
    const orvan::PointerState& s = pointer_.state();
    for (auto [slider, position] :
         {std::pair{speed_, s.speedPosition}, std::pair{doubleClick_, s.doubleClickPosition},
          std::pair{wheel_, s.wheelPosition}}) {
        slider->setStyle(style);
        slider->setPosition(position);
    }
    // While oneScreen is on, the wheel slider and its position labels are disabled.
    wheel_->setEnabled(!s.oneScreen);
    for (int k = 1; k <= orvan::kPointerPositions; ++k) {
        if (QWidget* label = control("lbl_ScrSpd" + N(k))) label->setEnabled(!s.oneScreen);
    }
    acceleration_->setChecked(s.accelerationOn);
    oneScreen_->setChecked(s.oneScreen);
    for (const auto& [name, on] :
         {std::pair{"cb_IsControl", s.accelerationOn}, std::pair{"cb_IsScreen", s.oneScreen}}) {
        if (auto* box = qobject_cast<QAbstractButton*>(control(QString::fromLatin1(name))))
            box->setChecked(on);
    }
}

// Calls both of the model's refresh methods before redrawing, so the controls show the freshly
// read values.
void AdvancedSettings::refreshPointer() {
    pointer_.RefreshMouseSystemParameterA();
    pointer_.RefreshMouseSystemParameterB();
    showPointer();
}

// Each pointer handler changes one value through the model, then redraws all the pointer controls
// so linked ones, such as the wheel row, follow.
void AdvancedSettings::MseSpd_OnClick(int position) {
    Overlay overlay(*this);
    pointer_.setSpeedPosition(position);
    showPointer();
}

void AdvancedSettings::MseDbSpd_OnClick(int position) {
    Overlay overlay(*this);
    pointer_.setDoubleClickPosition(position);
    showPointer();
}

void AdvancedSettings::MseScrSpd_OnClick(int position) {
    Overlay overlay(*this);
    pointer_.setWheelPosition(position);
    showPointer();
}

void AdvancedSettings::lbl_IsControlClick() {
    Overlay overlay(*this);
    pointer_.toggleAcceleration();
    showPointer();
}

void AdvancedSettings::lbl_IsScreenClick() {
    Overlay overlay(*this);
    pointer_.toggleOneScreen();
    showPointer();
}

}  // namespace orvandesk
