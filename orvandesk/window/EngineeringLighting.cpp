/*
 * Keeps the engineering page's LED type, NT LED count, effect check boxes and effect list in step
 * with the image bytes LedMode and LedEffectEnable. fill copies the image into the controls with
 * filling_ set and signals blocked. The handlers write the image, the live setting and the stored
 * setting, then refresh LightingPage or let it send the effect. Positions in the effect list map
 * to effect numbers through Effects, and effects whose box is unchecked show as "------". Changing
 * the type checks every effect of the new type, picks a default effect and restores the built-in
 * defaults.
 */
#include "orvandesk/window/EngineeringLighting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <vector>

#include "common/shell/Skin.h"
#include "common/shell/TermTable.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/lighting/LightingRules.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/window/LightingPage.h"

namespace orvandesk {

namespace {

using orvan::LedType;
// Placeholder for an effect whose check box is off; the handlers compare against it to refuse such
// items.
constexpr char kNotOffered[] = "------";

QString N(int n) {
    return QString::number(n);
}

// The effect numbers of a type, in list order.
std::vector<int> Effects(LedType type) {
    // Rgb offers effects 0..5, NT every one but 3, and Sync only 0..2. Rgb falls through to the
    // shared return.
    switch (type) {
        case LedType::Sync:
            return {0, 1, 2};
        case LedType::Nt:
            return {0, 1, 2, 4, 5};
        case LedType::Rgb:
            break;
    }
    return {0, 1, 2, 3, 4, 5};
}

// The effect names of the term table, by effect number.
QString EffectName(LedType type, int effect) {
    // The term language is looked up once, on the first call.
    static const shell::TermLanguage language = shell::SystemTermLanguage();
    // Effect 0 uses term 21 for every type; for example, Sync effect 2 gives 28. Any NT effect
    // other than 1, 2 or 4 gives 32.
    int id = 21;
    if (effect > 0) {
        switch (type) {
            case LedType::Rgb:
                id = 21 + effect;  // Random .. CPI Breath
                break;
            case LedType::Sync:
                id = 26 + effect;  // Sync Breath, Sync No-breath
                break;
            case LedType::Nt:
                id = effect == 1 ? 29 : effect == 2 ? 30 : effect == 4 ? 31 : 32;
                break;
        }
    }
    return QString::fromStdString(shell::TermText(id, language));
}

// cb_LEDMode's items run Rgb, Sync, Nt; TypeOfItem reads any other item, such as -1, as Rgb.
int TypeItem(LedType type) {
    return type == LedType::Rgb ? 0 : type == LedType::Sync ? 1 : 2;
}

LedType TypeOfItem(int item) {
    return item == 1 ? LedType::Sync : item == 2 ? LedType::Nt : LedType::Rgb;
}

}  // namespace

EngineeringLighting::EngineeringLighting(PageContext context, LightingPage& lighting,
                                         QObject* parent)
    : QObject(parent), c_(context), lighting_(lighting) {
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_LEDMode")))
        connect(box, &QComboBox::activated, this, &EngineeringLighting::cb_LEDModeChange);
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_LEDNum")))
        connect(box, &QComboBox::activated, this, &EngineeringLighting::cb_LEDNumChange);
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode")))
        connect(box, &QComboBox::activated, this, &EngineeringLighting::cb_BreModeChange);
    // Each click rebuilds the whole enable byte from the boxes.
    for (int j = 0; j < 6; ++j) {
        if (auto* b = c_.control<QAbstractButton>("cb_Mode" + N(j)))
            connect(b, &QAbstractButton::clicked, this, &EngineeringLighting::TLRefreshBreathMode);
    }
}

// For example, NT item 3 gives effect 4; an item outside the list gives -1.
int EngineeringLighting::EffectOfItem(LedType type, int item) {
    const auto effects = Effects(type);
    if (item < 0 || item >= static_cast<int>(effects.size())) return -1;
    return effects[static_cast<std::size_t>(item)];
}

// The inverse of EffectOfItem; an effect the type lacks, such as NT effect 3, gives -1.
int EngineeringLighting::ItemOfEffect(LedType type, int effect) {
    const auto effects = Effects(type);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] == effect) return static_cast<int>(i);
    }
    return -1;
}

// Reads the type from the combo box, not from the image.
LedType EngineeringLighting::shownType() const {
    auto* box = c_.control<QComboBox>(QStringLiteral("cb_LEDMode"));
    return TypeOfItem(box != nullptr ? box->currentIndex() : 0);
}

void EngineeringLighting::showType(LedType type) {
    const bool nt = type == LedType::Nt;
    const bool sync = type == LedType::Sync;
    for (const char* name : {"lbl_LEDNum", "cb_LEDNum"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setVisible(nt);
    }
    for (const char* name : {"gbLEDColor", "gbCPIColor"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setVisible(!sync);
    }
    const auto effects = Effects(type);
    for (int j = 0; j < 6; ++j) {
        auto* b = c_.control<QAbstractButton>("cb_Mode" + N(j));
        if (b == nullptr) continue;
        const bool offered = std::find(effects.begin(), effects.end(), j) != effects.end();
        b->setVisible(offered);
        if (offered) b->setText(EffectName(type, j));
    }
    // The key-set colours mean nothing to a Sync mouse.
    for (int set = 1; set <= 3; ++set) {
        if (QWidget* w = c_.control("cb_Profile" + N(set) + "Color")) w->setVisible(!sync);
    }
}

// Keeps the current item when it still exists and otherwise selects none. Each offered effect gets
// one item, so an item's index is still its position in Effects.
void EngineeringLighting::rebuildEffectList(LedType type) {
    auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode"));
    if (box == nullptr) return;
    const QSignalBlocker quiet(box);
    const int kept = box->currentIndex();
    box->clear();
    for (int effect : Effects(type)) {
        auto* check = c_.control<QAbstractButton>("cb_Mode" + N(effect));
        const bool on = check != nullptr && check->isChecked();
        box->addItem(on ? EffectName(type, effect) : QString::fromLatin1(kNotOffered));
    }
    box->setCurrentIndex(kept < box->count() ? kept : -1);
}

uint8_t EngineeringLighting::effectByte(LedType type, int item) const {
    // A missing or -1 item counts as effect 0.
    const int effect = std::max(0, EffectOfItem(type, item));
    if (type == LedType::Rgb) return static_cast<uint8_t>(effect);
    if (type == LedType::Sync) return static_cast<uint8_t>(0x40 + effect);
    auto* count = c_.control<QComboBox>(QStringLiteral("cb_LEDNum"));
    const int c = count != nullptr ? std::max(0, count->currentIndex()) : 0;
    // For example, NT item 3 (effect 4) with count item 2 gives 0x80 + 0x20 + 4 = 0xA4.
    return static_cast<uint8_t>(0x80 + 16 * c + effect);
}

void EngineeringLighting::fill() {
    filling_ = true;
    const auto& data = c_.session.image().data;
    const uint8_t mode = data[orvan::field::LedMode];
    const LedType type = orvan::LedTypeOfLedMode(mode);
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_LEDMode"))) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(TypeItem(type));
    }
    showType(type);
    for (int j = 0; j < 6; ++j) {
        if (auto* b = c_.control<QAbstractButton>("cb_Mode" + N(j))) {
            const QSignalBlocker quiet(b);
            // Bit j of the enable byte checks cb_Mode j.
            b->setChecked((data[orvan::field::LedEffectEnable] >> j & 1) != 0);
        }
    }
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_LEDNum"))) {
        const QSignalBlocker quiet(box);
        // Bits 4..6 of the mode byte hold the NT count item, matching effectByte.
        box->setCurrentIndex(type == LedType::Nt ? (mode >> 4 & 0x07) : 0);
    }
    rebuildEffectList(type);
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode"))) {
        const QSignalBlocker quiet(box);
        // The low nibble is the effect; an effect not in the type's list gives -1 and selects no
        // item.
        box->setCurrentIndex(ItemOfEffect(type, mode & 0x0F));
    }
    filling_ = false;
}

void EngineeringLighting::TLRefreshBreathMode() {
    orvan::OrvanSession& s = c_.session;
    // Does nothing while the controls are filled or the session loads.
    if (filling_ || s.loading()) return;
    const LedType type = shownType();
    uint8_t enable = 0;
    // Only the type's offered effects set bits; for example, NT with 0, 2 and 5 checked gives
    // 0x25.
    for (int effect : Effects(type)) {
        auto* b = c_.control<QAbstractButton>("cb_Mode" + N(effect));
        if (b != nullptr && b->isChecked()) enable = static_cast<uint8_t>(enable | 1 << effect);
    }
    s.image().data[orvan::field::LedEffectEnable] = enable;
    rebuildEffectList(type);
    const orvan::Setting setting = orvan::setting::OptionByte(orvan::field::LedEffectEnable);
    s.live().set(setting, enable);
    s.StoreSetting(setting);
    // The lighting page offers the same effects.
    lighting_.RefreshLighting();
    auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode"));
    // When the current item became "------", the first item still offered is selected and sent;
    // when there is none, nothing is sent.
    if (box == nullptr || box->currentText() != QLatin1String(kNotOffered)) return;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == QLatin1String(kNotOffered)) continue;
        box->setCurrentIndex(i);
        cb_BreModeChange(i);
        return;
    }
}

void EngineeringLighting::cb_BreModeChange(int item) {
    auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode"));
    if (filling_ || c_.session.loading() || box == nullptr || item < 0 ||
        box->itemText(item) == QLatin1String(kNotOffered))
        return;
    c_.frame.HideAllMenu();
    const LedType type = shownType();
    const int effect = EffectOfItem(type, item);
    if (effect < 0) return;
    // The lighting page's effect choice: it marks its option and sends the
    // byte with the type and count bits of the image.
    lighting_.RGBMode_OnClick(effect + 1);
    // Reselects the chosen item with signals blocked, so this handler does not run again.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(item);
}

void EngineeringLighting::cb_LEDNumChange(int item) {
    orvan::OrvanSession& s = c_.session;
    if (filling_ || s.loading() || item < 0) return;
    c_.frame.HideAllMenu();
    auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode"));
    // The mode byte keeps the current effect and takes the new count; for example, count item 1
    // with effect item 0 gives 0x90.
    const uint8_t mode = effectByte(LedType::Nt, box != nullptr ? box->currentIndex() : 0);
    s.live().set(orvan::setting::LedMode, mode);
    // The count is the image's from now on, so the lighting page sends it too.
    s.image().data[orvan::field::LedMode] = mode;
    s.StoreSetting(orvan::setting::LedMode);
}

void EngineeringLighting::cb_LEDModeChange(int item) {
    orvan::OrvanSession& s = c_.session;
    // While the session loads, only the defaults are restored, without touching the controls.
    if (filling_) return;
    c_.frame.HideAllMenu();
    const LedType type = TypeOfItem(item);
    auto* tabs = c_.control(QStringLiteral("Pg_Parameter"));
    if (!s.loading()) {
        // Pg_Parameter stays disabled until the defaults are restored.
        if (tabs != nullptr) tabs->setEnabled(false);
        showType(type);
        const auto effects = Effects(type);
        for (int j = 0; j < 6; ++j) {
            if (auto* b = c_.control<QAbstractButton>("cb_Mode" + N(j)))
                b->setChecked(std::find(effects.begin(), effects.end(), j) != effects.end());
        }
        // The type's byte in the image first: the lighting page and the
        // defaults below follow it.
        const int defaultItem = type == LedType::Rgb ? 5 : type == LedType::Sync ? 2 : 3;
        // The default items are Rgb 5 (effect 5), Sync 2 (effect 2) and NT 3 (effect 4).
        const uint8_t mode = effectByte(type, defaultItem);
        s.image().data[orvan::field::LedMode] = mode;
        s.leds().ShowFrom(mode);
        // Sends the enable byte of all offered effects and rebuilds the effect list, which must
        // exist before the default item below is selected.
        TLRefreshBreathMode();
        if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_BreMode"))) {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(defaultItem);
        }
        s.live().set(orvan::setting::LedMode, mode);
    }
    // TLDefaultParameter: the built-in defaults of the new type, written
    // whole, then the restart.
    s.RestoreBuiltInDefaults();
    // Re-enabled even when it was not disabled above.
    if (tabs != nullptr) tabs->setEnabled(true);
}

}  // namespace orvandesk
