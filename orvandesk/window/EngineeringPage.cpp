/*
 * Drives the engineering sheet. The constructor connects each named control that the page context
 * can find to a handler. fill copies the session's image bytes and models into those controls, and
 * the handlers write the user's changes back. Every control is filled with its signals blocked
 * while filling_ is raised, so no handler sends anything during a fill. Chip options, sensor
 * registers, XData, USB identity and manufacturer codes are written here to the image or the live
 * connection. Report rate, DPI, key-menu and mode-switch changes go through the advanced and key
 * pages' handlers, so both pages share one model.
 */
#include "orvandesk/window/EngineeringPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "common/shell/Controls.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/performance/DpiRules.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/window/AdvancedPage.h"
#include "orvandesk/window/EngineeringFire.h"
#include "orvandesk/window/EngineeringLighting.h"
#include "orvandesk/window/KeyPage.h"
#include "orvandesk/window/LightingPage.h"

namespace orvandesk {

namespace {

namespace eng = orvan::engineering;

// Decimal text of n, used to build numbered control names: "cb_CPI" + N(3) gives "cb_CPI3".
QString N(int n) {
    return QString::number(n);
}

// Name suffixes of each DPI level's three colour edits; the index c is also the byte's position
// within that level's colour in the image.
const char* const kComponents[] = {"R", "G", "B"};

// The "Combo Enable" items: 0x00, then one bit each.
uint8_t MaskOfItem(int item) {
    // Item 0 and any negative item (a combo with no selection reports -1) give 0. Item k gives bit
    // k-1, so item 3 is 0x04 and item 8 is 0x80.
    return item <= 0 ? 0 : static_cast<uint8_t>(1U << (item - 1));
}
// Inverse of MaskOfItem. Only a mask with exactly one bit set maps back to its item (0x04 gives
// 3); 0x00 and any mask with several bits set give item 0.
int ItemOfMask(uint8_t mask) {
    for (int i = 1; i <= 8; ++i) {
        if (mask == MaskOfItem(i)) return i;
    }
    return 0;
}

// Blocking signals keeps the handlers from connectControls from treating a fill as a user choice.
// An index outside the box's items clears the selection (-1) instead.
void SetIndexQuietly(QComboBox* box, int index) {
    if (box == nullptr) return;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Text counterpart of SetIndexQuietly: textChanged stays silent, so no edit handler runs.
void SetTextQuietly(QLineEdit* edit, const QString& text) {
    if (edit == nullptr) return;
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

// Check-state counterpart; the blocker keeps toggled from being emitted while the state is set.
void SetCheckedQuietly(QAbstractButton* box, bool on) {
    if (box == nullptr) return;
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

}  // namespace

// The fire and lighting sections take this page as their Qt parent, so they are deleted with it.
// Controls are connected once, here, so a widget that the context cannot find at this point never
// gets its handler.
EngineeringPage::EngineeringPage(PageContext context, KeyPage& keys, AdvancedPage& advanced,
                                 LightingPage& lighting, QObject* parent)
    : QObject(parent),
      c_(context),
      keys_(keys),
      advanced_(advanced),
      lighting_(lighting),
      fire_(new EngineeringFire(context, keys, this)),
      leds_(new EngineeringLighting(context, lighting, this)) {
    connectControls();
}

// Installed by connectControls on the page and three of its sheets. Each mouse press closes all
// menus and runs backgroundPressed if it is set. The event then carries on unchanged, because the
// base filter returns false.
bool EngineeringPage::eventFilter(QObject* watched, QEvent* event) {
    // Only presses on the background itself: the controls on it take their own.
    if (event->type() == QEvent::MouseButtonPress) {
        c_.frame.HideAllMenu();
        if (backgroundPressed) backgroundPressed();
    }
    return QObject::eventFilter(watched, event);
}

void EngineeringPage::connectControls() {
    for (const char* name : {"gbPage7", "ts_Operator", "ts_Gun", "ts_Engineer"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->installEventFilter(this);
    }
    // These helpers connect a control only if it exists under that name with the wanted type.
    // Combos use activated, which fires on user choices but not on setCurrentIndex, so
    // programmatic changes reach no handler.
    auto combo = [this](const QString& name, auto handler) {
        if (auto* box = c_.control<QComboBox>(name))
            connect(box, &QComboBox::activated, this, handler);
    };
    auto edit = [this](const QString& name, auto handler) {
        if (auto* e = c_.control<QLineEdit>(name))
            connect(e, &QLineEdit::textChanged, this, handler);
    };
    auto button = [this](const QString& name, auto handler) {
        if (auto* b = c_.control<QAbstractButton>(name))
            connect(b, &QAbstractButton::clicked, this, handler);
    };

    // Every option combo goes to optionChange with its field, except the report rate, which goes
    // through the advanced page's handler.
    for (const eng::OptionField& f : eng::OptionFields()) {
        const QString name = QString::fromLatin1(f.name);
        if (name == QLatin1String("cb_RepRate")) {
            combo(name, [this](int item) { cb_RepRateChange(item); });
        } else {
            combo(name, [this, &f](int item) { optionChange(f, item); });
        }
    }
    // Each register edit passes its position in SensorRegisters(); the handler looks the entry up
    // again by that index.
    const auto registers = eng::SensorRegisters();
    for (int i = 0; i < static_cast<int>(registers.size()); ++i) {
        edit(QString::fromLatin1(registers[static_cast<std::size_t>(i)].name),
             [this, i] { sensorRegisterChange(i); });
    }
    button(QStringLiteral("btn_XDataRead"), [this] { btn_XDataReadClick(); });
    button(QStringLiteral("btn_XDataWrite"), [this] { btn_XDataWriteClick(); });
    button(QStringLiteral("btn_ChangeXData"), [this] { btn_ChangeXDataClick(); });
    edit(QStringLiteral("edt_VID"), [this] { edt_VIDChange(); });
    edit(QStringLiteral("edt_PID"), [this] { edt_PIDChange(); });
    edit(QStringLiteral("edt_USBDesc"), [this] { edt_USBDescChange(); });
    edit(QStringLiteral("edt_VendorID"), [this] { edt_VendorIDChange(); });
    edit(QStringLiteral("edt_ProductID"), [this] { edt_ProductIDChange(); });

    combo(QStringLiteral("cb_CPISteps"), [this](int item) { cb_CPIStepsChange(item); });
    combo(QStringLiteral("cb_CurrentCPI"), [this](int item) { cb_CurrentCPIChange(item); });
    // Levels are numbered from 1, matching names cb_CPI1 and edt_CPI1R, with one edit per colour
    // component.
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        combo("cb_CPI" + N(n), [this, n](int item) { cb_CPIChange(n, item); });
        for (int c = 0; c < 3; ++c) {
            edit("edt_CPI" + N(n) + QLatin1String(kComponents[c]),
                 [this, n, c] { edt_CPIColourChange(n, c); });
        }
    }
    combo(QStringLiteral("cb_AIM"), [this](int item) { cb_AIMChange(item); });

    // The key buttons open the key menu; the key page applies the choice.
    for (int set = 1; set <= 3; ++set) {
        for (int k = 1; k <= orvan::kButtonCount; ++k) {
            // Key buttons are named by set*100+k, so set 2, key 5 is btn_Key205.
            if (auto* b = c_.control<QPushButton>(QStringLiteral("btn_Key%1").arg(set * 100 + k)))
                connect(b, &QPushButton::clicked, this, [this, b] { openKeyMenu(b); });
        }
    }
    for (int slot = 1; slot <= static_cast<int>(orvan::kComboKeyCount); ++slot) {
        // Combo slots use a three-digit zero-padded number: slot 7 is btn_ComboKey007.
        if (auto* b = c_.control<QPushButton>(
                QStringLiteral("btn_ComboKey%1").arg(slot, 3, 10, QLatin1Char('0'))))
            connect(b, &QPushButton::clicked, this, [this, b] { openKeyMenu(b); });
    }
    // These three forward straight to the key page, so the mode-switch options live only in its
    // model.
    combo(QStringLiteral("cb_ChangeLEDModeFun"),
          [this](int item) { keys_.cb_ChangeLEDModeFunChange(item); });
    combo(QStringLiteral("cb_ChangeFireFun"),
          [this](int item) { keys_.cb_ChangeFireFunChange(item); });
    // clicked carries the new checked state, which is passed on as ticked.
    button(QStringLiteral("cb_IsGunFireMode"),
           [this](bool ticked) { keys_.cb_IsGunFireModeClick(ticked); });
    // All seven combo-enable boxes share one handler that rereads every box, so a change to any
    // one rewrites all seven masks.
    for (const char* name : {"cb_MidCombo", "cb_BackCombo", "cb_ForwardCombo", "cb_CPILoopCombo",
                             "cb_CPIUpCombo", "cb_CPIDownCombo", "cb_GunCombo"})
        combo(QString::fromLatin1(name), [this](int) { comboEnableChange(); });
    // The profile checkboxes, colour combos and offset edit likewise rebuild the whole profile
    // setting from the current controls.
    for (const char* name : {"cb_ReturnZero", "cb_AdjustXY", "cb_ChangeColor"})
        button(QString::fromLatin1(name), [this] { profileSettingChange(); });
    for (int set = 1; set <= 3; ++set)
        combo("cb_Profile" + N(set) + "Color", [this](int) { profileSettingChange(); });
    edit(QStringLiteral("edt_OffSet"), [this] { profileSettingChange(); });

    button(QStringLiteral("Btn_PatchCode"), [this] { Btn_PatchCodeClick(); });
}

void EngineeringPage::openKeyMenu(QWidget* button) {
    keys_.TLShowPnlMain_OnClick(button);
    // This page's groups sit side by side: the menu opens under the button
    // itself, above it where the window ends.
    QWidget* menu = c_.control(QStringLiteral("Pnl_Main"));
    // The key page opens its menu first. It is moved only if Pnl_Main exists and that call left it
    // visible; positions are in root coordinates.
    if (menu == nullptr || menu->isHidden()) return;
    const QPoint at = button->mapTo(&c_.root, QPoint(0, 0));
    int left = at.x() + 10;
    // With a root 800 wide, a button at x 700 and 40 wide, and a menu 200 wide: 710+200 > 800, so
    // left = 700+40-200 = 540, right-aligned with the button.
    if (left + menu->width() > c_.root.width()) left = at.x() + button->width() - menu->width();
    int top = at.y() + button->height() + 2;
    // When the menu would pass the root's bottom edge it opens 2 px above the button instead; both
    // coordinates are then clamped at 0.
    if (top + menu->height() > c_.root.height()) top = at.y() - menu->height() - 2;
    menu->move(std::max(0, left), std::max(0, top));
}

// --- Filling

void EngineeringPage::fill() {
    // filling_ stays raised for the whole sequence, including the fire and lighting refreshes, so
    // any handler reached during it returns early.
    filling_ = true;
    fillOptions();
    fillIdentity();
    fillDpi();
    fillKeys();
    leds_->fill();
    fire_->TLRefreshFireKey();
    fire_->RefreshScriptList();
    filling_ = false;
}

void EngineeringPage::fillOptions() {
    const auto& data = c_.session.image().data;
    // Each option combo shows the item that OptionItemOf decodes from its field's byte, and each
    // register edit shows its byte as two-digit hex.
    for (const eng::OptionField& f : eng::OptionFields()) {
        SetIndexQuietly(c_.control<QComboBox>(QString::fromLatin1(f.name)),
                        eng::OptionItemOf(data[f.offset], f));
    }
    for (const eng::SensorRegister& r : eng::SensorRegisters()) {
        SetTextQuietly(c_.control<QLineEdit>(QString::fromLatin1(r.name)),
                       QString::fromStdString(eng::Hex2(data[r.offset])));
    }
}

void EngineeringPage::fillIdentity() {
    const auto& data = c_.session.image().data;
    // Vendor and product ids are stored big-endian: the bytes 0x12, 0x34 read as 0x1234.
    const auto be16 = [&data](std::size_t at) {
        return static_cast<uint16_t>(data[at] << 8 | data[at + 1]);
    };
    SetTextQuietly(c_.control<QLineEdit>(QStringLiteral("edt_VID")),
                   QString::fromStdString(eng::Hex4(be16(orvan::field::UsbVendorId))));
    SetTextQuietly(c_.control<QLineEdit>(QStringLiteral("edt_PID")),
                   QString::fromStdString(eng::Hex4(be16(orvan::field::UsbProductId))));
    // The product string is decoded from its fixed block of kUsbProductStringSize bytes starting
    // at UsbProductString.
    SetTextQuietly(
        c_.control<QLineEdit>(QStringLiteral("edt_USBDesc")),
        QString::fromStdString(eng::UsbStringText(std::span<const uint8_t>(
            &data.bytes[orvan::field::UsbProductString], orvan::field::kUsbProductStringSize))));
    // Manufacturer and product codes are single bytes shown in decimal.
    SetTextQuietly(c_.control<QLineEdit>(QStringLiteral("edt_VendorID")),
                   N(data[orvan::field::ManufacturerId]));
    SetTextQuietly(c_.control<QLineEdit>(QStringLiteral("edt_ProductID")),
                   N(data[orvan::field::ProductIdByte]));
}

void EngineeringPage::refillCurrentItems(int count, int current) {
    // Rebuilds cb_CurrentCPI with items CPI1..CPIcount, then selects current clamped to
    // 0..count-1: count 3 with current 5 selects index 2. count must be at least 1 for the clamp
    // bounds to be ordered.
    auto* box = c_.control<QComboBox>(QStringLiteral("cb_CurrentCPI"));
    if (box == nullptr) return;
    const QSignalBlocker quiet(box);
    box->clear();
    for (int n = 1; n <= count; ++n) box->addItem(QStringLiteral("CPI%1").arg(n));
    box->setCurrentIndex(std::clamp(current, 0, count - 1));
}

void EngineeringPage::showDpiRows(int count) {
    // Level 1's row is never touched here. Levels 2..kDpiLevels show their label, value combo and
    // three colour edits only when their number is at most count.
    for (int n = 2; n <= orvan::kDpiLevels; ++n) {
        const bool shown = n <= count;
        QStringList names = {"lbl_CPI" + N(n), "cb_CPI" + N(n)};
        for (const char* c : kComponents) names << "edt_CPI" + N(n) + QLatin1String(c);
        for (const QString& name : names) {
            if (QWidget* w = c_.control(name)) w->setVisible(shown);
        }
    }
}

void EngineeringPage::fillDpi() {
    const orvan::DpiLevels& dpi = c_.session.dpi();
    const auto& data = c_.session.image().data;
    // cb_CPISteps holds count-1, so 4 levels select index 3. Each level combo takes dpi.value(n)
    // directly as its index, and the colour edits read three consecutive bytes at
    // CpiColourOffset(n).
    SetIndexQuietly(c_.control<QComboBox>(QStringLiteral("cb_CPISteps")), dpi.count() - 1);
    refillCurrentItems(dpi.count(), dpi.currentItem());
    for (int n = 1; n <= orvan::kDpiLevels; ++n) {
        SetIndexQuietly(c_.control<QComboBox>("cb_CPI" + N(n)), dpi.value(n));
        const std::size_t at = orvan::CpiColourOffset(static_cast<std::size_t>(n));
        for (int c = 0; c < 3; ++c) {
            SetTextQuietly(c_.control<QLineEdit>("edt_CPI" + N(n) + QLatin1String(kComponents[c])),
                           N(data[at + static_cast<std::size_t>(c)]));
        }
    }
    showDpiRows(dpi.count());
    // The AIM combo is zero-based against aimLevel, so level 1 is item 0 and a level of 0 clears
    // the box.
    SetIndexQuietly(c_.control<QComboBox>(QStringLiteral("cb_AIM")),
                    c_.session.assignment().context().aimLevel - 1);
}

void EngineeringPage::fillKeys() {
    // Captions come from the key assignment: three sets of kButtonCount buttons, then the combo
    // slots. cb_AIMChange runs this again after the AIM level changes.
    orvan::KeyAssignment& a = c_.session.assignment();
    for (int set = 1; set <= 3; ++set) {
        for (int k = 1; k <= orvan::kButtonCount; ++k) {
            shell::SetCaption(c_.control(QStringLiteral("btn_Key%1").arg(set * 100 + k)),
                              QString::fromStdU16String(a.name(set - 1, k)));
        }
    }
    for (int slot = 1; slot <= static_cast<int>(orvan::kComboKeyCount); ++slot) {
        shell::SetCaption(
            c_.control(QStringLiteral("btn_ComboKey%1").arg(slot, 3, 10, QLatin1Char('0'))),
            QString::fromStdU16String(a.comboSlotName(slot)));
    }
    const orvan::ModeSwitchOptions& o = a.options();
    // ledModeSwitch selects item 1 when set and item 0 otherwise.
    SetIndexQuietly(c_.control<QComboBox>(QStringLiteral("cb_ChangeLEDModeFun")),
                    o.ledModeSwitch ? 1 : 0);
    SetIndexQuietly(c_.control<QComboBox>(QStringLiteral("cb_ChangeFireFun")), o.fireFunChoice);
    SetCheckedQuietly(c_.control<QAbstractButton>(QStringLiteral("cb_IsGunFireMode")),
                      o.gunFireMode);
    const keys::OrvanComboMasks& m = a.context().comboMasks;
    // The gun mask comes from the options and the other six from the context's combo masks; all
    // use the one-bit item mapping.
    const std::pair<const char*, uint8_t> masks[] = {
        {"cb_MidCombo", m.middle},      {"cb_BackCombo", m.backward},
        {"cb_ForwardCombo", m.forward}, {"cb_CPILoopCombo", m.dpiCycle},
        {"cb_CPIUpCombo", m.dpiUp},     {"cb_CPIDownCombo", m.dpiDown},
        {"cb_GunCombo", o.gunMask}};
    for (const auto& [name, mask] : masks)
        SetIndexQuietly(c_.control<QComboBox>(QString::fromLatin1(name)), ItemOfMask(mask));
    const keys::ProfileSettingFields& p = a.context().profileSetting;
    SetCheckedQuietly(c_.control<QAbstractButton>(QStringLiteral("cb_ReturnZero")), p.returnToZero);
    SetCheckedQuietly(c_.control<QAbstractButton>(QStringLiteral("cb_AdjustXY")), p.adjustXY);
    SetCheckedQuietly(c_.control<QAbstractButton>(QStringLiteral("cb_ChangeColor")),
                      p.changeColour);
    for (int set = 1; set <= 3; ++set) {
        SetIndexQuietly(c_.control<QComboBox>("cb_Profile" + N(set) + "Color"),
                        p.colourChoice[static_cast<std::size_t>(set - 1)]);
    }
    // The offset is shown as two hex digits.
    SetTextQuietly(c_.control<QLineEdit>(QStringLiteral("edt_OffSet")),
                   QString::fromStdString(eng::Hex2(p.offset)));
}

// --- The chip options

void EngineeringPage::correct(QLineEdit* edit, const QString& text) {
    // Used when parsing changed the typed text. The box shows the corrected text without its
    // textChanged handler running again.
    SetTextQuietly(edit, text);
}

void EngineeringPage::sendOption(std::size_t offset) {
    orvan::OrvanSession& s = c_.session;
    // Sends this byte's setting with the image's current data, so the image byte must already hold
    // the new value, as optionChange ensures.
    const orvan::Setting setting = orvan::setting::OptionByte(offset);
    s.live().send(setting, s.image().data);
    // Kept by the mouse beyond its next restart, as the user pages' settings are.
    s.StoreSetting(setting);
}

void EngineeringPage::optionChange(const eng::OptionField& field, int item) {
    // Ignored while filling or while the session loads. WithOptionItem replaces only this field's
    // bits, keeping the other fields that share the byte.
    if (filling_ || c_.session.loading()) return;
    c_.frame.HideAllMenu();
    auto& data = c_.session.image().data;
    data[field.offset] = eng::WithOptionItem(data[field.offset], field, item);
    sendOption(field.offset);
}

void EngineeringPage::cb_RepRateChange(int item) {
    // Items 0..3 become the advanced page's rates 1..4; anything else, such as -1, is ignored.
    if (filling_ || c_.session.loading() || item < 0 || item > 3) return;
    c_.frame.HideAllMenu();
    // The advanced page's rate choice: the bits, byte 4, and the restart
    // when the rate differs from the one the mouse runs at.
    advanced_.ReportRate_OnClick(item + 1);
}

void EngineeringPage::sensorRegisterChange(int index) {
    if (filling_) return;
    const auto registers = eng::SensorRegisters();
    // The index is checked against SensorRegisters() before use.
    if (index < 0 || index >= static_cast<int>(registers.size())) return;
    const eng::SensorRegister& r = registers[static_cast<std::size_t>(index)];
    auto* edit = c_.control<QLineEdit>(QString::fromLatin1(r.name));
    if (edit == nullptr) return;
    // ParseRegister may return corrected text, which is put back quietly, and a value only when
    // the text parses. The value is set on the live connection only, not in the image.
    const eng::RegisterEntry entry = eng::ParseRegister(edit->text().toStdString());
    if (entry.corrected) correct(edit, QString::fromStdString(*entry.corrected));
    // The image learns the value at the next read.
    if (entry.value) c_.session.live().set(orvan::setting::SensorRegister(r.offset), *entry.value);
}

void EngineeringPage::btn_XDataReadClick() {
    auto* address = c_.control<QLineEdit>(QStringLiteral("edt_XDataAddr"));
    auto* value = c_.control<QLineEdit>(QStringLiteral("edt_XDataValue"));
    if (address == nullptr || value == nullptr) return;
    // An address that fails to parse, or a read that returns nothing, leaves the value box as it
    // was. A successful read is shown as two hex digits.
    const auto at = eng::ParseHex(address->text().toStdString(), 4);
    if (!at) return;
    if (const auto v = c_.session.ReadXData(static_cast<uint16_t>(*at)))
        value->setText(QString::fromStdString(eng::Hex2(*v)));
}

void EngineeringPage::btn_XDataWriteClick() {
    auto* address = c_.control<QLineEdit>(QStringLiteral("edt_XDataAddr"));
    auto* value = c_.control<QLineEdit>(QStringLiteral("edt_XDataValue"));
    if (address == nullptr || value == nullptr) return;
    const auto at = eng::ParseHex(address->text().toStdString(), 4);
    const auto v = eng::ParseHex(value->text().toStdString(), 2);
    // Both boxes must parse before anything is written. The address is then cast to 16 bits and
    // the value to 8.
    if (!at || !v) return;
    c_.session.WriteXData(static_cast<uint16_t>(*at), static_cast<uint8_t>(*v));
}

void EngineeringPage::btn_ChangeXDataClick() {
    // Writes the fixed address/value pairs of kChangedXData in table order.
    for (const eng::XDataWrite& w : eng::kChangedXData) c_.session.WriteXData(w.address, w.value);
}

void EngineeringPage::sendUsbId(const char* editName, const orvan::Setting& setting) {
    if (filling_) return;
    auto* edit = c_.control<QLineEdit>(QString::fromLatin1(editName));
    if (edit == nullptr) return;
    // Half an id would move the mouse to an id nobody looks for.
    const auto id = eng::ParseUsbId(edit->text().toStdString());
    if (!id) return;
    // Sends the id high byte first, matching the big-endian layout that fillIdentity reads: 0x1A2B
    // goes as 0x1A, then 0x2B. The image is not written here.
    c_.session.live().set(setting, static_cast<uint8_t>(*id >> 8),
                          static_cast<uint8_t>(*id & 0xFF));
}

void EngineeringPage::edt_VIDChange() {
    sendUsbId("edt_VID", orvan::setting::UsbVendorId);
}

void EngineeringPage::edt_PIDChange() {
    sendUsbId("edt_PID", orvan::setting::UsbProductId);
}

void EngineeringPage::edt_USBDescChange() {
    if (filling_ || c_.session.loading()) return;
    auto* edit = c_.control<QLineEdit>(QStringLiteral("edt_USBDesc"));
    if (edit == nullptr) return;
    // The encoded bytes are copied into the image at UsbProductString and then sent in the pieces
    // listed by kUsbStringPieces. Each piece takes one to three bytes, found at its address minus
    // the block's start, and passes 0 for unused arguments. The encoded bytes must reach the end
    // of every piece.
    const auto bytes = eng::UsbStringBytes(edit->text().toStdString());
    auto& data = c_.session.image().data;
    std::copy(bytes.begin(), bytes.end(), data.bytes.begin() + orvan::field::UsbProductString);
    for (const eng::LivePiece& p : eng::kUsbStringPieces) {
        const std::size_t at = p.address - orvan::field::UsbProductString;
        c_.session.live().set(orvan::setting::UsbStringPiece(p.address, p.length), bytes[at],
                              p.length > 1 ? bytes[at + 1] : 0, p.length > 2 ? bytes[at + 2] : 0);
    }
}

void EngineeringPage::writeCodes() {
    if (filling_) return;
    auto* vendor = c_.control<QLineEdit>(QStringLiteral("edt_VendorID"));
    auto* product = c_.control<QLineEdit>(QStringLiteral("edt_ProductID"));
    if (vendor == nullptr || product == nullptr) return;
    // Both codes are parsed and corrected on any edit of either box, and they are written
    // together, so one unparsed box holds back the pair.
    eng::CodeEntry codes[2] = {eng::ParseCode(vendor->text().toStdString()),
                               eng::ParseCode(product->text().toStdString())};
    QLineEdit* edits[2] = {vendor, product};
    for (int i = 0; i < 2; ++i) {
        if (codes[i].corrected) correct(edits[i], QString::fromStdString(*codes[i].corrected));
    }
    // An empty box is being typed into: nothing to write yet. While an
    // image loads the boxes only keep their range.
    if (!codes[0].value || !codes[1].value || c_.session.loading()) return;
    c_.session.WriteManufacturerCodes(*codes[0].value, *codes[1].value);
}

void EngineeringPage::edt_VendorIDChange() {
    writeCodes();
}

void EngineeringPage::edt_ProductIDChange() {
    writeCodes();
}

// --- DPI levels

void EngineeringPage::cb_CPIStepsChange(int item) {
    // Item k means k+1 levels: item 2 gives count 3, shown level 3 and current item 2. The model,
    // current-level box and visible rows change even while loading. The live send, the CpiSteps
    // image byte, storing and the advanced page's refresh wait until loading has ended.
    if (filling_ || item < 0 || item >= orvan::kDpiLevels) return;
    c_.frame.HideAllMenu();
    orvan::OrvanSession& s = c_.session;
    orvan::DpiLevels& dpi = s.dpi();
    const int count = item + 1;
    // The last level in use is shown as the current one.
    dpi.setCount(count);
    dpi.setShownLevel(count);
    dpi.setCurrentItem(item);
    refillCurrentItems(count, item);
    showDpiRows(count);
    if (s.loading()) return;
    s.live().set(orvan::setting::DpiSteps, static_cast<uint8_t>(item));
    s.image().data[orvan::field::CpiSteps] = static_cast<uint8_t>(item);
    s.StoreSetting(orvan::setting::DpiSteps);
    advanced_.refreshFromImage();
}

void EngineeringPage::cb_CurrentCPIChange(int item) {
    if (filling_) return;
    c_.frame.HideAllMenu();
    // Combo items are zero-based and the advanced page's levels one-based: item 0 selects level 1.
    advanced_.CurrentDPI_OnClick(item + 1);
}

void EngineeringPage::cb_CPIChange(int level, int item) {
    if (filling_) return;
    c_.frame.HideAllMenu();
    // The value item is likewise passed one-based, as item+1.
    advanced_.DPIVlaue_OnClick(level, item + 1);
}

void EngineeringPage::edt_CPIColourChange(int level, int component) {
    if (filling_) return;
    auto* edit =
        c_.control<QLineEdit>("edt_CPI" + N(level) + QLatin1String(kComponents[component]));
    // An empty box is skipped while the user types. toInt turns text that is not a number into 0,
    // and values above 255 are capped with the box corrected quietly.
    if (edit == nullptr || edit->text().isEmpty()) return;
    int v = edit->text().toInt();
    if (v > 255) {
        v = 255;
        correct(edit, QStringLiteral("255"));
    }
    orvan::OrvanSession& s = c_.session;
    if (s.loading()) return;
    const orvan::Setting setting = orvan::setting::DpiColour(level);
    // The byte goes to the live setting's component and to the image at setting.offset +
    // component. It is then stored and the advanced page refreshed.
    s.live().setPart(setting, static_cast<std::size_t>(component), static_cast<uint8_t>(v));
    s.image().data[setting.offset + static_cast<std::size_t>(component)] = static_cast<uint8_t>(v);
    s.StoreSetting(setting);
    advanced_.refreshFromImage();
}

void EngineeringPage::cb_AIMChange(int item) {
    if (filling_) return;
    c_.frame.HideAllMenu();
    advanced_.AIMDPIValue_OnClick(item + 1);
    // The key captions are refilled after the advanced page applies AIM level item+1.
    fillKeys();
}

// --- Key-set choices

void EngineeringPage::comboEnableChange() {
    // Only the assignment model changes; nothing is sent here. A missing box or one with no
    // selection gives mask 0.
    if (filling_) return;
    orvan::KeyAssignment& a = c_.session.assignment();
    auto item = [this](const char* name) {
        auto* box = c_.control<QComboBox>(QString::fromLatin1(name));
        return box != nullptr ? box->currentIndex() : 0;
    };
    keys::OrvanComboMasks& m = a.context().comboMasks;
    m.middle = MaskOfItem(item("cb_MidCombo"));
    m.backward = MaskOfItem(item("cb_BackCombo"));
    m.forward = MaskOfItem(item("cb_ForwardCombo"));
    m.dpiCycle = MaskOfItem(item("cb_CPILoopCombo"));
    m.dpiUp = MaskOfItem(item("cb_CPIUpCombo"));
    m.dpiDown = MaskOfItem(item("cb_CPIDownCombo"));
    a.options().gunMask = MaskOfItem(item("cb_GunCombo"));
}

void EngineeringPage::profileSettingChange() {
    if (filling_) return;
    // Rebuilt from all the controls each time. A missing checkbox counts as unticked and an
    // unselected colour combo as 0. specifiedColourForAll follows cb_LEDMode item 1, a box this
    // page reads but does not connect.
    keys::ProfileSettingFields& p = c_.session.assignment().context().profileSetting;
    auto ticked = [this](const char* name) {
        auto* box = c_.control<QAbstractButton>(QString::fromLatin1(name));
        return box != nullptr && box->isChecked();
    };
    p.returnToZero = ticked("cb_ReturnZero");
    p.adjustXY = ticked("cb_AdjustXY");
    p.changeColour = ticked("cb_ChangeColor");
    for (int set = 1; set <= 3; ++set) {
        if (auto* box = c_.control<QComboBox>("cb_Profile" + N(set) + "Color"))
            p.colourChoice[static_cast<std::size_t>(set - 1)] = std::max(0, box->currentIndex());
    }
    if (auto* box = c_.control<QComboBox>(QStringLiteral("cb_LEDMode")))
        p.specifiedColourForAll = box->currentIndex() == 1;
    if (auto* e = c_.control<QLineEdit>(QStringLiteral("edt_OffSet"))) {
        // An empty offset is the usual one.
        p.offset = static_cast<uint8_t>(eng::ParseHex(e->text().toStdString(), 2).value_or(0x20));
    }
}

// --- Factory buttons

QString EngineeringPage::openFile() {
    if (chooseOpenFile) return chooseOpenFile();
    // The dialog is parented to the root window and filtered to .bin files; an empty string means
    // nothing was chosen.
    return QFileDialog::getOpenFileName(&c_.root, QString(), QString(),
                                        QStringLiteral("LoadFile(*.bin)"));
}

void EngineeringPage::Btn_PatchCodeClick() {
    c_.frame.HideAllMenu();
    // A file is asked for only when the session reports a usable connection; a cancelled dialog
    // does nothing.
    if (!c_.session.connectionUsable()) return;
    const QString path = openFile();
    if (!path.isEmpty()) patchCodeFrom(path);
}

void EngineeringPage::patchCodeFrom(const QString& path) {
    // Each outcome of LoadAndWritePatchCode shows its own message id; NotStarted shows nothing.
    switch (c_.session.LoadAndWritePatchCode(path.toStdString())) {
        case orvan::PatchUpdate::Reconnected:
            c_.frame.ShowMessageId("Str443");
            break;
        case orvan::PatchUpdate::MouseNotBack:
            c_.frame.ShowMessageId("Str444");
            break;
        case orvan::PatchUpdate::Unreadable:
            c_.frame.ShowMessageId("Str445");
            break;
        case orvan::PatchUpdate::NotStarted:
            break;
    }
}

}  // namespace orvandesk
