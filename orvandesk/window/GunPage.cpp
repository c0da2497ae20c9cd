/*
 * Drives the gun page. A gun preset chooses a run of consecutive fire macro slots, and each
 * visible stage column shows one slot's scanned count, X, Y and time, plus the X/Y offset and
 * colour bytes kept in the image data for that slot. Btn_FireClick fills every field while
 * filling_ is set. The column handlers correct typed text, then patch the slot's step bytes at the
 * places ScanStage found (kept in scans_), or write the data bytes directly. Btn_FireConfirmClick
 * builds a code from the gun and the left-click option, stores it on the remembered key set and
 * button when the rules allow, and asks the session to write the preset. The fire macro editor is
 * a child object shown only in factory mode.
 */
#include "orvandesk/window/GunPage.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "common/keys/TextLookup.h"
#include "common/macro/MacroLibrary.h"
#include "common/shell/Controls.h"
#include "common/shell/DataFolder.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"
#include "orvandesk/window/FireMacroEditor.h"

namespace orvandesk {

namespace {

QString N(int n) {
    return QString::number(n);
}

// The four per-column fields. The two offset fields take a suffix and are handled on their own.
constexpr const char* kFieldBases[] = {"Edt_FireCnt", "Edt_FireX", "Edt_FireY", "Edt_FireTime"};

}  // namespace

GunPage::GunPage(PageContext context, QObject* parent)
    : QObject(parent), c_(context), editor_(new FireMacroEditor(context, this)) {
    // Can be replaced. This default opens QColorDialog, and a cancel, which gives an invalid
    // colour, becomes nullopt.
    chooseColour = [this](QColor initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, &c_.root);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    // Connects the clicked signal of a SkinLabel or a SkinPicture of that name to the same
    // handler.
    auto onClick = [this](const QString& name, std::function<void()> handler) {
        if (auto* l = c_.control<shell::SkinLabel>(name))
            connect(l, &shell::SkinLabel::clicked, this, handler);
        if (auto* p = c_.control<shell::SkinPicture>(name))
            connect(p, &shell::SkinPicture::clicked, this, handler);
    };
    for (int g = 1; g <= orvan::fire::kGunCount; ++g) {
        onClick("Btn_Fire" + N(g), [this, g] { Btn_FireClick(g); });
    }
    onClick(QStringLiteral("lbl_FireSelLeft"), [this] { lbl_FireSelLeftClick(); });
    onClick(QStringLiteral("Img_FireSelLeft"), [this] { lbl_FireSelLeftClick(); });
    onClick(QStringLiteral("Btn_FireConfirm"), [this] { Btn_FireConfirmClick(); });
    onClick(QStringLiteral("Btn_FireExit"), [this] { Btn_FireExitClick(); });

    auto* whole =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    auto* signedWhole =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this);
    for (int k = 1; k <= orvan::fire::kStageColumns; ++k) {
        onClick("IB_FireColor" + N(k), [this, k] { IB_FireColorClick(k); });
        const std::pair<QLineEdit*, void (GunPage::*)(int)> edits[] = {
            {field("Edt_FireCnt", k), &GunPage::Edt_FireCntChange},
            {field("Edt_FireX", k), &GunPage::Edt_FireXChange},
            {field("Edt_FireX", k, "Offset"), &GunPage::Edt_FireXOffsetChange},
            {field("Edt_FireY", k), &GunPage::Edt_FireYChange},
            {field("Edt_FireY", k, "Offset"), &GunPage::Edt_FireYOffsetChange},
            {field("Edt_FireTime", k), &GunPage::Edt_FireTimeChange},
        };
        for (const auto& [edit, handler] : edits) {
            if (edit == nullptr) continue;
            // Count and time take unsigned digits, up to five. X, Y and both offsets accept a
            // leading minus, up to four characters, such as "-128".
            const bool isSigned =
                handler != &GunPage::Edt_FireCntChange && handler != &GunPage::Edt_FireTimeChange;
            edit->setValidator(isSigned ? signedWhole : whole);
            edit->setMaxLength(isSigned ? 4 : 5);
            // textEdited fires only on user typing, so the setText calls made while filling do not
            // reach the handlers.
            connect(edit, &QLineEdit::textEdited, this, [this, k, h = handler] { (this->*h)(k); });
        }
    }
}

GunPage::~GunPage() = default;

void GunPage::refreshEditor() {
    // factoryMode is an optional callback. When it is unset the editor stays hidden.
    editor_->setShown(factoryMode && factoryMode());
}

void GunPage::LoadFireMacroList() {
    orvan::FireMacroList& list = c_.session.fireMacroList();
    list.setFolder(macro::LibraryFolder(c_.skin.org().path, shell::UserDataFolder()));
    list.Load();
    c_.session.refreshKeyContext();
}

// The name is base + column + suffix, so ("Edt_FireX", 2, "Offset") gives "Edt_FireX2Offset".
QLineEdit* GunPage::field(const char* base, int column, const char* suffix) const {
    return c_.control<QLineEdit>(QString::fromLatin1(base) + N(column) +
                                 QString::fromLatin1(suffix));
}

int GunPage::slotOf(int column) const {
    // If the gun's firstSlot is 4, column 2 is slot 5. Slot numbers are 1-based here:
    // fireMacroSteps is indexed with slot - 1, while ColourOffset and the offset helpers take the
    // slot number itself.
    return orvan::fire::Gun(gun_).firstSlot + column - 1;
}

void GunPage::setText(QLineEdit* edit, const QString& text) {
    if (edit == nullptr || edit->text() == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

int GunPage::value(QLineEdit* edit) const {
    // A missing field, or a text that is not a number such as "-", counts as 0.
    return edit == nullptr ? 0 : edit->text().toInt();
}

void GunPage::Key_FireMacroClick(int keySet, int button) {
    // The key set and button are kept for Btn_FireConfirmClick. The page always opens on gun 1.
    keySet_ = keySet;
    button_ = button;
    // The offsets may have changed in the mouse since the last read.
    c_.session.RefreshProfileParameter();
    // The caption sits beside its box, not on it.
    QWidget* box = c_.control(QStringLiteral("Img_FireSelLeft"));
    if (QWidget* caption = c_.control(QStringLiteral("lbl_FireSelLeft")); caption && box) {
        // The caption goes 6 pixels right of the box, 2 pixels higher and 4 pixels taller.
        caption->setGeometry(box->x() + box->width() + 6, box->y() - 2, 320, box->height() + 4);
        if (auto* text = qobject_cast<QLabel*>(caption))
            text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    showLeftClick();
    Btn_FireClick(1);
    refreshEditor();
}

void GunPage::showColumn(int column, bool shown) {
    for (const char* base : kFieldBases) {
        if (QLineEdit* e = field(base, column)) e->setVisible(shown);
    }
    for (const char* base : {"Edt_FireX", "Edt_FireY"}) {
        if (QLineEdit* e = field(base, column, "Offset")) e->setVisible(shown);
    }
    for (const QString& name :
         {"Img_FireColor" + N(column), "cs_FireColor" + N(column), "IB_FireColor" + N(column)}) {
        if (QWidget* w = c_.control(name)) w->setVisible(shown);
    }
}

void GunPage::paintSwatch(int column) {
    QWidget* swatch = c_.control("cs_FireColor" + N(column));
    if (swatch == nullptr) return;
    const auto& data = c_.session.image().data;
    // Red, green and blue sit in three consecutive data bytes.
    const std::size_t at = orvan::ColourOffset(static_cast<std::size_t>(slotOf(column)));
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: none;")
                              .arg(QColor(data[at], data[at + 1], data[at + 2]).name()));
}

void GunPage::showLeftClick() {
    shell::ShowPicture(c_.control(QStringLiteral("Img_FireSelLeft")),
                       keepsLeft_ ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"), c_.store);
    if (auto* box = c_.control<QAbstractButton>(QStringLiteral("cb_FireSelLeft")))
        box->setChecked(keepsLeft_);
}

void GunPage::Btn_FireClick(int gun) {
    // The gun is clamped to 1..kGunCount, and handlers do nothing while filling_ is set.
    gun = std::clamp(gun, 1, orvan::fire::kGunCount);
    filling_ = true;
    gun_ = gun;
    if (auto* radio = c_.control<QAbstractButton>("rb_Fire" + N(gun))) radio->setChecked(true);
    const orvan::fire::GunPreset& g = orvan::fire::Gun(gun);
    for (int k = 1; k <= orvan::fire::kStageColumns; ++k) {
        // Every column is zeroed and its scan reset, and only the first g.stages columns are
        // shown. Hidden columns keep "0" and an empty scan.
        for (const char* base : kFieldBases) setText(field(base, k), QStringLiteral("0"));
        setText(field("Edt_FireX", k, "Offset"), QStringLiteral("0"));
        setText(field("Edt_FireY", k, "Offset"), QStringLiteral("0"));
        scans_[static_cast<std::size_t>(k - 1)] = {};
        showColumn(k, k <= g.stages);
    }
    for (int m = 1; m <= 5; ++m) {
        // Img_GunMode1 and 2 show only for gun 6; Img_GunMode3 to 5 show only for gun 7.
        const bool shown = (gun == 6 && m <= 2) || (gun == 7 && m >= 3);
        if (QWidget* picture = c_.control("Img_GunMode" + N(m))) picture->setVisible(shown);
    }
    for (int k = 1; k <= orvan::fire::kGunCount; ++k) {
        shell::ShowPicture(c_.control("Img_Fire" + N(k)),
                           QStringLiteral("Gun%1_%2").arg(k).arg(k == gun ? "02" : "01"), c_.store);
    }
    const orvan::ConfigImage& image = c_.session.image();
    for (int k = 1; k <= g.stages; ++k) {
        const auto slot = static_cast<std::size_t>(slotOf(k));
        const orvan::fire::StageScan s = orvan::fire::ScanStage(image.fireMacroSteps[slot - 1]);
        scans_[static_cast<std::size_t>(k - 1)] = s;
        setText(field("Edt_FireCnt", k), N(s.count));
        setText(field("Edt_FireX", k), N(s.x));
        setText(field("Edt_FireY", k), N(s.y));
        setText(field("Edt_FireTime", k), N(s.timeMs));
        paintSwatch(k);
        // Offset bytes are read as signed, so 0xF6 shows as -10.
        setText(field("Edt_FireX", k, "Offset"),
                N(static_cast<std::int8_t>(image.data[orvan::XOffsetOffset(slot)])));
        setText(field("Edt_FireY", k, "Offset"),
                N(static_cast<std::int8_t>(image.data[orvan::YOffsetOffset(slot)])));
    }
    filling_ = false;
}

void GunPage::lbl_FireSelLeftClick() {
    keepsLeft_ = !keepsLeft_;
    showLeftClick();
}

void GunPage::Edt_FireCntChange(int column) {
    QLineEdit* e = field("Edt_FireCnt", column);
    // Columns beyond the gun's stages are ignored. The corrected value is patched at the positions
    // of the column's scan.
    if (filling_ || e == nullptr || column > orvan::fire::Gun(gun_).stages) return;
    setText(e, QString::fromStdString(orvan::fire::CorrectStageCount(e->text().toStdString())));
    auto& steps = c_.session.image().fireMacroSteps[static_cast<std::size_t>(slotOf(column) - 1)];
    orvan::fire::PatchCount(steps, scan(column), value(e));
}

void GunPage::Edt_FireTimeChange(int column) {
    QLineEdit* e = field("Edt_FireTime", column);
    if (filling_ || e == nullptr || column > orvan::fire::Gun(gun_).stages) return;
    setText(e, QString::fromStdString(orvan::fire::CorrectStageTime(e->text().toStdString())));
    auto& steps = c_.session.image().fireMacroSteps[static_cast<std::size_t>(slotOf(column) - 1)];
    orvan::fire::PatchTime(steps, scan(column), value(e));
}

// One routine serves all four axis fields. The typed text is corrected using the other field's
// value.
void GunPage::axisChanged(int column, bool xAxis, bool offsetTyped) {
    const char* base = xAxis ? "Edt_FireX" : "Edt_FireY";
    QLineEdit* valueField = field(base, column);
    QLineEdit* offsetField = field(base, column, "Offset");
    if (filling_ || valueField == nullptr || offsetField == nullptr ||
        column > orvan::fire::Gun(gun_).stages)
        return;
    QLineEdit* typed = offsetTyped ? offsetField : valueField;
    QLineEdit* other = offsetTyped ? valueField : offsetField;
    const QString corrected = QString::fromStdString(
        orvan::fire::CorrectStageAxis(typed->text().toStdString(), value(other)));
    setText(typed, corrected);
    // A lone "-" stays in the field and writes nothing, so a negative number can be started.
    if (corrected == QLatin1String("-")) return;
    const auto slot = static_cast<std::size_t>(slotOf(column));
    orvan::ConfigImage& image = c_.session.image();
    if (offsetTyped) {
        const std::size_t at = xAxis ? orvan::XOffsetOffset(slot) : orvan::YOffsetOffset(slot);
        // An offset is stored as a signed byte, so -5 becomes 0xFB. Values typed into the X or Y
        // field patch the step bytes instead.
        image.data[at] = static_cast<orvan::Byte>(static_cast<std::int8_t>(value(typed)));
        return;
    }
    auto& steps = image.fireMacroSteps[slot - 1];
    if (xAxis) {
        orvan::fire::PatchX(steps, scan(column), value(typed));
    } else {
        orvan::fire::PatchY(steps, scan(column), value(typed));
    }
}

void GunPage::Edt_FireXChange(int column) {
    axisChanged(column, true, false);
}
void GunPage::Edt_FireXOffsetChange(int column) {
    axisChanged(column, true, true);
}
void GunPage::Edt_FireYChange(int column) {
    axisChanged(column, false, false);
}
void GunPage::Edt_FireYOffsetChange(int column) {
    axisChanged(column, false, true);
}

void GunPage::IB_FireColorClick(int column) {
    // Columns beyond the stages, or a missing chooser, do nothing. A cancel leaves the bytes
    // unchanged.
    if (column > orvan::fire::Gun(gun_).stages || !chooseColour) return;
    auto& data = c_.session.image().data;
    const std::size_t at = orvan::ColourOffset(static_cast<std::size_t>(slotOf(column)));
    const auto chosen = chooseColour(QColor(data[at], data[at + 1], data[at + 2]));
    if (!chosen) return;
    data[at] = static_cast<orvan::Byte>(chosen->red());
    data[at + 1] = static_cast<orvan::Byte>(chosen->green());
    data[at + 2] = static_cast<orvan::Byte>(chosen->blue());
    paintSwatch(column);
}

void GunPage::Btn_FireConfirmClick() {
    // closed is emitted first, before the code is stored and the preset written.
    emit closed();
    orvan::OrvanSession& s = c_.session;
    orvan::KeyAssignment& assignment = s.assignment();
    s.refreshKeyContext();
    assignment.RefreshButtonNames();
    // The code combines the gun, the left-click option, the skin's gun6Num and gun7Num, and the
    // assignment's gunMask.
    const auto code =
        orvan::fire::GunPresetCode(gun_, keepsLeft_, c_.skin.org().gun6Num, c_.skin.org().gun7Num,
                                   assignment.options().gunMask);
    const QString gunName =
        c_.frame.languageText(keys::TextIdName(orvan::fire::Gun(gun_).nameId).c_str());
    bool shown = true;
    // Only Mode B carries gun presets; elsewhere the name shows until the
    // labels are shown again. The button that is Mode B's last "Left Key"
    // keeps it, as with every other assignment.
    if (keySet_ == 1 && button_ >= 1 && button_ <= orvan::kButtonCount) {
        if (assignment.LeftKeyRuleApplies(orvan::AssignView::KeyPage, keySet_) &&
            !assignment.KeepsLeftKey(keySet_, button_, gunName.toStdU16String())) {
            shown = false;
            c_.frame.ShowMessageId("Str108");
        } else {
            assignment.StoreCode(keySet_, button_, keys::FunctionCodeText(code));
        }
    }
    // The session is asked to write the preset in every case, even when the assignment was refused
    // or the key set is not 1.
    s.WriteFirePreset();
    // Key<button_> gets the gun name whenever the assignment was not refused, whatever the key
    // set.
    if (QWidget* label = c_.control("Key" + N(button_)); label && shown) {
        shell::SetCaption(label, gunName);
    }
}

// Exit only closes the page; values already patched into the image stay there.
void GunPage::Btn_FireExitClick() {
    emit closed();
}

}  // namespace orvandesk
