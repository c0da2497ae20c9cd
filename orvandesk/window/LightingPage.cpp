/*
 * Drives the lighting page: it turns clicks, edits and list choices into live writes to the mouse,
 * and it refills every control from the session's image without sending anything back. The
 * constructor builds the step slider and the option radio group, then connectControls wires each
 * named control to its handler. Handlers update the image's DataBuf where needed, send through the
 * session's live writer, then have the session store the setting. The keepHeld_ flag spans steps
 * that set edit texts, so the edit handlers those texts trigger do not store the setting a second
 * time. While the session is loading, nothing is stored.
 */
#include "orvandesk/window/LightingPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <span>

#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/TermTable.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/state/ProfileSettings.h"

namespace orvandesk {

namespace lr = orvan::lighting;
namespace field = orvan::field;

namespace {

// Builds numbered control names, e.g. "Img_Fall" + N(3) gives "Img_Fall3".
QString N(int n) {
    return QString::number(n);
}

// Colour edit suffixes by component index 0..2, so colourEdit(3, 1) looks up "edt_Col3G".
const char* const kComponents[3] = {"R", "G", "B"};

// Ties each breathing setting to its edit's name; edt_BreathChange finds the edit again by
// matching the setting's offset.
struct BreathEdit {
    orvan::Setting setting;
    const char* name;
};
constexpr BreathEdit kBreathEdits[] = {{orvan::setting::BreathLower, "edt_Lower"},
                                       {orvan::setting::BreathUpper, "edt_Upper"},
                                       {orvan::setting::BreathLowerTime, "edt_LowerTime"},
                                       {orvan::setting::BreathUpperTime, "edt_UpperTime"}};

// Captions of the key-set colour and button effect choices. The English
// wording is the engineering page's; the language tables have no ids for them.
struct ChoiceTexts {
    QString colourCaption, effectCaption, colour, fixedColour, off, on;
};

// Language number 2 gets its own fixed captions; any other number gets the English term-table
// texts. The colour caption keeps a %1 that RefreshCaptions fills with the colour number.
ChoiceTexts TextsFor(int language) {
    if (language == 2) {
        return {QString::fromUtf8("Цвет режима:"), QString::fromUtf8("Эффект кнопок:"),
                QString::fromUtf8("Цвет %1"),      QString::fromUtf8("Заданный цвет"),
                QString::fromUtf8("Выкл."),        QString::fromUtf8("Вкл.")};
    }
    auto term = [](int id) {
        return QString::fromStdString(shell::TermText(id, shell::TermLanguage::English));
    };
    return {term(134), term(109), QStringLiteral("Color %1"), term(125), term(110), term(111)};
}

}  // namespace

// The radio ids equal the option numbers 1..kOptionCount, so showOption and RefreshLighting can
// reach a button with radios_->button(option). Every option picture starts in its unselected form,
// and the slider starts at position 1 until RefreshLighting sets it from the image.
LightingPage::LightingPage(PageContext context, QObject* parent) : QObject(parent), c_(context) {
    const shell::ResourceStore& store = c_.store;
    QList<QWidget*> positions;
    for (int p = 1; p <= lr::kStepPositions; ++p) positions.append(c_.control("Img_Fall" + N(p)));
    slider_ = new shell::SkinSlider(store, positions, QStringLiteral("Bar1_E"),
                                    QStringLiteral("Bar1_D"), shell::SkinSlider::Style::Knob, this);
    slider_->setPosition(1);
    radios_ = new QButtonGroup(this);
    for (int k = 1; k <= lr::kOptionCount; ++k) {
        if (auto* rb = c_.control<QAbstractButton>("rb_LED" + N(k))) radios_->addButton(rb, k);
        shell::ShowPicture(c_.control("Img_LED" + N(k)), QStringLiteral("RdS_D"), store);
    }
    // An invalid colour from the dialog means it was cancelled; it becomes nullopt so lbl_ColClick
    // changes nothing. setColourPicker can replace this picker.
    picker_ = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, &c_.root);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    connectControls();
    RefreshCaptions();
}

LightingPage::~LightingPage() = default;

// Controls the skin lacks are skipped. Each lambda captures its own k (and c), so one handler
// serves every numbered label and edit.
void LightingPage::connectControls() {
    for (int k = 1; k <= lr::kOptionCount; ++k) {
        if (auto* l = c_.control<shell::SkinLabel>("lbl_LED" + N(k)))
            connect(l, &shell::SkinLabel::clicked, this, [this, k] { RGBMode_OnClick(k); });
    }
    connect(slider_, &shell::SkinSlider::positionClicked, this, &LightingPage::FallTime_OnClick);
    for (int k = 1; k <= lr::kColourCount; ++k) {
        if (auto* l = c_.control<shell::SkinLabel>("lbl_Col" + N(k)))
            connect(l, &shell::SkinLabel::clicked, this, [this, k] { lbl_ColClick(k); });
        for (int c = 0; c < 3; ++c) {
            if (QLineEdit* e = colourEdit(k, c))
                connect(e, &QLineEdit::textChanged, this, [this, k, c] { edt_ColChange(k, c); });
        }
    }
    if (QLineEdit* e = edit(QStringLiteral("edt_StepTime")))
        connect(e, &QLineEdit::textChanged, this, &LightingPage::edt_StepTimeChange);
    for (const BreathEdit& b : kBreathEdits) {
        if (QLineEdit* e = edit(QString::fromLatin1(b.name)))
            connect(e, &QLineEdit::textChanged, this,
                    [this, b] { edt_BreathChange(b.setting.offset); });
    }
    // Only the user's choices write; values put on the window do not. The
    // key-set switch takes both choices from the model the lists keep current.
    orvan::ProfileSettings& profile = c_.session.profile();
    // currentIndexChanged also fires when code sets the index, so the profile model follows every
    // change. Only activated, which Qt raises for user choices alone, sends to the mouse. Index -1
    // (an emptied list) is ignored.
    if (auto* c = c_.control<QComboBox>(QStringLiteral("cb_ProfileColor"))) {
        connect(c, &QComboBox::activated, this, &LightingPage::cb_ProfileColorChange);
        connect(c, &QComboBox::currentIndexChanged, this, [&profile](int index) {
            if (index >= 0) profile.setColourItem(index);
        });
    }
    if (auto* c = c_.control<QComboBox>(QStringLiteral("cb_BtnEFT"))) {
        connect(c, &QComboBox::activated, this, &LightingPage::cb_BtnEFTChange);
        connect(c, &QComboBox::currentIndexChanged, this, [&profile](int index) {
            if (index >= 0) profile.setEffectItem(index);
        });
    }
}

QLineEdit* LightingPage::edit(const QString& name) const {
    return c_.control<QLineEdit>(name);
}

QLineEdit* LightingPage::colourEdit(int k, int component) const {
    return edit(QStringLiteral("edt_Col%1%2").arg(k).arg(QLatin1String(kComponents[component])));
}

bool LightingPage::loading() const {
    return c_.session.loading();
}

// Settings shorter than three bytes leave the trailing bytes at 0.
void LightingPage::send(const orvan::Setting& s, uint8_t d0, uint8_t d1, uint8_t d2) {
    c_.session.live().set(s, d0, d1, d2);
}

// Stores the setting as DataBuf now holds it; skipped while keepHeld_ is set or an image is
// loading.
void LightingPage::keep(const orvan::Setting& s) {
    if (keepHeld_ || loading()) return;
    c_.session.StoreSetting(s);
}

// Stores exactly the given bytes, for handlers that send a value without writing it to DataBuf.
void LightingPage::keepSent(const orvan::Setting& s, std::initializer_list<uint8_t> bytes) {
    if (keepHeld_ || loading()) return;
    c_.session.StoreSetting(s, std::span<const uint8_t>(bytes.begin(), bytes.size()));
}

// Raised so the overlay lies above the page's controls while a change is being sent.
void LightingPage::setOverlay(bool shown) {
    if (QWidget* o = c_.control(QStringLiteral("Disable_All_3"))) {
        o->setVisible(shown);
        if (shown) o->raise();
    }
}

// The blocker stops textChanged, so filling an edit sends and stores nothing. A missing edit is
// skipped.
void LightingPage::setEditQuietly(QLineEdit* e, int value) {
    if (e == nullptr) return;
    const QSignalBlocker block(e);
    e->setText(QString::number(value));
}

// Text that is not a number, including empty text, gives nothing. When Clamp changes the typed
// number, the edit is corrected without running its handler again, and the held value is returned.
std::optional<int> LightingPage::heldValue(QLineEdit* e, int limit) {
    if (e == nullptr) return std::nullopt;
    bool ok = false;
    const int typed = e->text().toInt(&ok);
    if (!ok) return std::nullopt;
    const int value = lr::Clamp(typed, limit);
    if (value != typed) setEditQuietly(e, value);
    return value;
}

// Only the chosen option shows the selected picture; every other option in 1..kOptionCount shows
// the unselected one.
void LightingPage::showOption(int option) {
    if (auto* rb = radios_->button(option)) rb->setChecked(true);
    for (int k = 1; k <= lr::kOptionCount; ++k) {
        shell::ShowPicture(c_.control("Img_LED" + N(k)),
                           k == option ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"),
                           c_.store);
    }
}

// Colour k is three bytes at ColourOffset(k), read as red, green, blue. The border uses the same
// colour, so the shape shows as one solid swatch.
void LightingPage::paintSwatch(int k) {
    QWidget* shape = c_.control("cs_Col" + N(k));
    if (shape == nullptr) return;
    const auto& d = c_.session.image().data;
    const std::size_t at = orvan::ColourOffset(static_cast<std::size_t>(k));
    const QColor c(d[at], d[at + 1], d[at + 2]);
    shape->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid %1;").arg(c.name()));
}

// Item k-1 gets a 12x12 icon of colour k. The loop stops at whichever is smaller, the colour count
// or the list's item count.
void LightingPage::refreshColourItems() {
    auto* combo = c_.control<QComboBox>(QStringLiteral("cb_ProfileColor"));
    if (combo == nullptr) return;
    const auto& d = c_.session.image().data;
    for (int k = 1; k <= lr::kColourCount && k <= combo->count(); ++k) {
        const std::size_t at = orvan::ColourOffset(static_cast<std::size_t>(k));
        QPixmap swatch(12, 12);
        swatch.fill(QColor(d[at], d[at + 1], d[at + 2]));
        combo->setItemIcon(k - 1, QIcon(swatch));
    }
}

// The fixed-colour text is set only if the list has an item at kFixedColourItem. The effect list
// is renamed only when it has exactly two items.
void LightingPage::RefreshCaptions() {
    const ChoiceTexts t = TextsFor(c_.skin.languageNumber());
    if (auto* l = c_.control<QLabel>(QStringLiteral("lbl_ProfileColor")))
        l->setText(t.colourCaption);
    if (auto* l = c_.control<QLabel>(QStringLiteral("lbl_BtnEFT"))) l->setText(t.effectCaption);
    if (auto* combo = c_.control<QComboBox>(QStringLiteral("cb_ProfileColor"))) {
        for (int k = 1; k <= lr::kColourCount && k <= combo->count(); ++k)
            combo->setItemText(k - 1, t.colour.arg(k));
        if (combo->count() > orvan::kFixedColourItem)
            combo->setItemText(orvan::kFixedColourItem, t.fixedColour);
    }
    if (auto* combo = c_.control<QComboBox>(QStringLiteral("cb_BtnEFT"));
        combo && combo->count() == 2) {
        combo->setItemText(0, t.off);
        combo->setItemText(1, t.on);
    }
}

// Breathing values are 16-bit, high byte first: bytes 0x01, 0x2C show as 300.
void LightingPage::RefreshLighting() {
    const auto& d = c_.session.image().data;
    // The values behind the page, without their change handlers.
    for (const BreathEdit& b : kBreathEdits)
        setEditQuietly(edit(QString::fromLatin1(b.name)),
                       d[b.setting.offset] << 8 | d[b.setting.offset + 1]);
    setEditQuietly(edit(QStringLiteral("edt_StepTime")), d[field::BreathStepTime]);
    for (int k = 1; k <= lr::kColourCount; ++k) {
        const std::size_t at = orvan::ColourOffset(static_cast<std::size_t>(k));
        for (int c = 0; c < 3; ++c)
            setEditQuietly(colourEdit(k, c), d[at + static_cast<std::size_t>(c)]);
    }

    slider_->setStyle(shell::SkinSlider::StyleOf(c_.skin.org().dpiLedStatus));
    // The slider style follows the skin's LED status setting; its position comes from the
    // step-time byte.
    slider_->setPosition(lr::StepPosition(d[field::BreathStepTime]));

    const uint8_t ledMode = d[field::LedMode];
    // The session has read the LED type from the image already.
    const orvan::LedType type = c_.session.leds().type().type();
    // shown is indexed from 0, so option k uses entry k-1 for both its picture and its label.
    const auto shown = lr::OptionsShown(type, d[field::LedEffectEnable]);
    for (int k = 1; k <= lr::kOptionCount; ++k) {
        for (const QString& name : {"Img_LED" + N(k), "lbl_LED" + N(k)}) {
            if (QWidget* x = c_.control(name))
                x->setVisible(shown[static_cast<std::size_t>(k - 1)]);
        }
    }
    // The low nibble selects the effect, and option = effect + 1: a mode byte 0x23 gives effect 3,
    // which checks option 4. For the Sync type only the first three pictures are repainted. Effect
    // 0 (option 1) disables the slider.
    const int effect = ledMode & 0x0F;
    // An effect the type does not define leaves the options as they were.
    if (lr::EffectDefined(type, effect)) {
        const int option = effect + 1;
        if (auto* rb = radios_->button(option)) rb->setChecked(true);
        const int repainted = type == orvan::LedType::Sync ? 3 : lr::kOptionCount;
        for (int k = 1; k <= repainted; ++k) {
            shell::ShowPicture(c_.control("Img_LED" + N(k)),
                               k == option ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"),
                               c_.store);
        }
        slider_->setEnabled(effect != 0);
    }

    // The Sync type hides the whole colour table and skips painting its swatches. The list icons
    // are refreshed for every type.
    const bool colours = type != orvan::LedType::Sync;
    for (int k = 1; k <= lr::kColourCount; ++k) {
        for (const QString& name : {"cs_Col" + N(k), "Img_Col" + N(k), "lbl_Col" + N(k)}) {
            if (QWidget* x = c_.control(name)) x->setVisible(colours);
        }
        if (colours) paintSwatch(k);
    }
    refreshColourItems();
}

// Numbers outside 1..kOptionCount are ignored. cb_BreMode follows the option with its signals
// blocked, so its own handler does not run.
void LightingPage::RGBMode_OnClick(int option) {
    if (option < 1 || option > lr::kOptionCount) return;
    setOverlay(true);
    if (auto* bre = c_.control<QComboBox>(QStringLiteral("cb_BreMode"))) {
        const QSignalBlocker block(bre);
        bre->setCurrentIndex(option - 1);
    }
    showOption(option);
    slider_->setEnabled(option != 1);
    // The type and count bits are the image's; the effect number is the option's.
    const uint8_t mode = lr::LedModeForOption(c_.session.image().data[field::LedMode], option);
    send(orvan::setting::LedMode, mode);
    keepSent(orvan::setting::LedMode, {mode});
    setOverlay(false);
}

// While loading, DataBuf is neither changed nor sent, but the edit still shows the byte. Setting
// the edit text runs edt_StepTimeChange; keepHeld_ keeps that handler from storing, and keep then
// stores the byte once from DataBuf.
void LightingPage::FallTime_OnClick(int position) {
    if (position < 1 || position > lr::kStepPositions) return;
    setOverlay(true);
    slider_->setPosition(position);
    auto& d = c_.session.image().data;
    if (!loading()) {
        d[field::BreathStepTime] = lr::StepTimeOfPosition(position);
        send(orvan::setting::BreathStepTime, d[field::BreathStepTime]);
    }
    // A changed text runs the edit's handler, which sends the byte again.
    keepHeld_ = true;
    if (QLineEdit* e = edit(QStringLiteral("edt_StepTime"))) {
        const QString text = QString::number(d[field::BreathStepTime]);
        if (e->text() != text) e->setText(text);
    }
    keepHeld_ = false;
    keep(orvan::setting::BreathStepTime);
    setOverlay(false);
}

// DataBuf is not written here, so the value is stored with keepSent. While loading, only the
// edit's text is corrected.
void LightingPage::edt_StepTimeChange() {
    c_.frame.HideAllMenu();
    const std::optional<int> v =
        heldValue(edit(QStringLiteral("edt_StepTime")), lr::kStepTimeLimit);
    if (!v || loading()) return;
    slider_->setPosition(lr::StepPosition(*v));
    send(orvan::setting::BreathStepTime, static_cast<uint8_t>(*v));
    keepSent(orvan::setting::BreathStepTime, {static_cast<uint8_t>(*v)});
}

// An offset that matches no breathing edit does nothing. The value goes high byte first: 300 is
// sent as 0x01, 0x2C.
void LightingPage::edt_BreathChange(std::size_t offset) {
    c_.frame.HideAllMenu();
    for (const BreathEdit& b : kBreathEdits) {
        if (b.setting.offset != offset) continue;
        const std::optional<int> v =
            heldValue(edit(QString::fromLatin1(b.name)), lr::BreathLimit(offset));
        if (!v) return;
        const auto high = static_cast<uint8_t>(*v >> 8);
        const auto low = static_cast<uint8_t>(*v & 0xFF);
        send(b.setting, high, low);
        keepSent(b.setting, {high, low});
    }
}

// Only the changed component is sent, through setPart. DataBuf is written first so that keep
// stores the new byte, and the swatch and list icon are repainted from it.
void LightingPage::edt_ColChange(int k, int component) {
    c_.frame.HideAllMenu();
    const std::optional<int> v = heldValue(colourEdit(k, component), lr::kColourLimit);
    if (!v) return;
    const orvan::Setting colour = orvan::setting::Colour(k);
    const std::size_t at = colour.offset + static_cast<std::size_t>(component);
    c_.session.live().setPart(colour, static_cast<std::size_t>(component),
                              static_cast<uint8_t>(*v));
    c_.session.image().data[at] = static_cast<uint8_t>(*v);
    keep(colour);
    paintSwatch(k);
    refreshColourItems();
}

// Ignored while loading or for k outside 1..kColourCount; a cancelled picker changes nothing. Each
// setText runs edt_ColChange, which sends that component and writes it to DataBuf. keepHeld_ stops
// those per-component stores, and one full-colour send and one store follow.
void LightingPage::lbl_ColClick(int k) {
    if (loading() || k < 1 || k > lr::kColourCount) return;
    setOverlay(true);
    const auto& d = c_.session.image().data;
    const std::size_t at = orvan::ColourOffset(static_cast<std::size_t>(k));
    const std::optional<QColor> chosen = picker_(QColor(d[at], d[at + 1], d[at + 2]));
    if (chosen) {
        if (QWidget* shape = c_.control("cs_Col" + N(k))) {
            shape->setStyleSheet(
                QStringLiteral("background-color: %1; border: 1px solid %1;").arg(chosen->name()));
        }
        const int rgb[3] = {chosen->red(), chosen->green(), chosen->blue()};
        keepHeld_ = true;
        for (int c = 0; c < 3; ++c) {
            if (QLineEdit* e = colourEdit(k, c)) e->setText(QString::number(rgb[c]));
        }
        keepHeld_ = false;
        send(orvan::setting::Colour(k), static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
             static_cast<uint8_t>(rgb[2]));
        keep(orvan::setting::Colour(k));
    }
    setOverlay(false);
}

// The high nibble is the colour from KeySetColourNibble(index), the low nibble the key set from
// the working image: key set 2 with nibble 3 gives 0x32. The result is written to DataBuf, not to
// the working image.
void LightingPage::cb_ProfileColorChange(int index) {
    if (loading() || index < 0) return;
    c_.frame.HideAllMenu();
    // The low nibble keeps the key set the mouse was last switched to.
    const uint8_t set = c_.session.image().working[field::ProfileSelect] & 0x0F;
    const auto value = static_cast<uint8_t>(orvan::KeySetColourNibble(index) << 4 | (set & 0x0F));
    c_.session.image().data[field::ProfileSelect] = value;
    send(orvan::setting::KeySet, value);
    keep(orvan::setting::KeySet);
}

// When key set 1 is active and the skin shows the gun display, 4 is added to the index: choice 1
// then sends 5.
void LightingPage::cb_BtnEFTChange(int index) {
    if (loading() || index < 0) return;
    c_.frame.HideAllMenu();
    const bool gunSet = (c_.session.image().working[field::ProfileSelect] & 0x0F) == 1 &&
                        c_.skin.org().gunDisplay();
    const auto value = static_cast<uint8_t>(index + (gunSet ? 4 : 0));
    c_.session.image().data[field::ButtonFlash] = value;
    send(orvan::setting::ButtonEffect, value);
    keep(orvan::setting::ButtonEffect);
}

}  // namespace orvandesk
