/*
 * Keeps the lighting page's controls in step with the session's parameter image: RefreshLighting
 * reads the mode bytes, the two colours and the four time bytes into radio buttons, colour fields
 * and sliders, and LightingToDataBuf writes them back. The colour fields of each mode are read
 * through colour(), which clamps every channel, and showColour writes the clamped value back into
 * the fields and paints the mode's shape. Both directions read the lighting-fixed bit first: while
 * it is set, the controls are disabled and nothing is written.
 */
#include "pellisdesk/window/LightingPage.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLineEdit>
#include <algorithm>

#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "pellisdesk/image/ParameterData.h"
#include "pellisdesk/session/PellisSession.h"

namespace pellisdesk {

namespace {

QString N(int n) {
    return QString::number(n);
}

// Strip names in slider order; each builds image control names such as "Img_Raise7", and the order
// must match kTimeField below.
const char* const kStrips[] = {"Off", "Raise", "On", "Fall"};
const char* const kModes[] = {"rb_Random", "rb_Colorful", "rb_Custom"};
const char* const kChannels[] = {"R", "G", "B"};

// Off and on times (strips 0 and 2) use the on/off value table; rise and fall (strips 1 and 3) use
// the rise/fall table.
std::span<const pellis::Byte> ValuesOf(int strip) {
    return strip == 0 || strip == 2 ? std::span<const pellis::Byte>(pellis::kOnOffTimeValues)
                                    : std::span<const pellis::Byte>(pellis::kRiseFallTimeValues);
}

// The parameter byte of each strip, indexed like kStrips, so strip s always pairs its slider with
// kTimeField[s] and table ValuesOf(s).
constexpr std::size_t kTimeField[] = {pellis::field::OffTime, pellis::field::RiseTime,
                                      pellis::field::OnTime, pellis::field::FallTime};

}  // namespace

LightingPage::LightingPage(const PageContext& context, QObject* parent)
    : QObject(parent), c_(context) {
    // One ten-position slider per strip over its images Img_<strip>1..10; a click on an image
    // moves the slider straight to that position.
    for (int s = 0; s < 4; ++s) {
        QList<QWidget*> positions;
        for (int k = 1; k <= 10; ++k) positions << c_.control("Img_" + QString(kStrips[s]) + N(k));
        auto* slider =
            new shell::SkinSlider(c_.store, positions, QStringLiteral("Bar1_E"),
                                  QStringLiteral("Bar1_D"), shell::SkinSlider::Style::Fill, this);
        connect(slider, &shell::SkinSlider::positionClicked, slider,
                &shell::SkinSlider::setPosition);
        sliders_[static_cast<std::size_t>(s)] = slider;
    }
    // Typing in a colour field only takes effect when editing finishes, which normalises the three
    // fields and repaints the mode's shape.
    for (int m = 1; m <= 2; ++m) {
        for (const char* ch : kChannels) {
            if (auto* edit = c_.control<QLineEdit>("Edt_Mode" + N(m) + ch))
                connect(edit, &QLineEdit::editingFinished, this, [this, m] { showColour(m); });
        }
        if (auto* click = c_.control<shell::SkinLabel>("lbl_csmode" + N(m)))
            connect(click, &shell::SkinLabel::clicked, this, [this, m] { cs_ModeClick(m); });
    }
}

int LightingPage::timePosition(int strip) const {
    return sliders_[static_cast<std::size_t>(strip)]->position();
}

void LightingPage::setTimePosition(int strip, int position) {
    // Positions are clamped to 1..10, so a level outside the table (for example 0 or 12) still
    // shows a valid position.
    sliders_[static_cast<std::size_t>(strip)]->setPosition(std::clamp(position, 1, 10));
}

QColor LightingPage::colour(int n) const {
    // A missing field counts as 0; toInt gives 0 for text that is not a number, and clamping turns
    // "300" into 255 and "-4" into 0.
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (auto* edit = c_.control<QLineEdit>("Edt_Mode" + N(n) + kChannels[i]))
            rgb[i] = std::clamp(edit->text().toInt(), 0, 255);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void LightingPage::setColour(int n, const QColor& colour) {
    const int rgb[3] = {colour.red(), colour.green(), colour.blue()};
    for (int i = 0; i < 3; ++i) {
        if (auto* edit = c_.control<QLineEdit>("Edt_Mode" + N(n) + kChannels[i]))
            edit->setText(QString::number(rgb[i]));
    }
    // Normalises and repaints the fields just set.
    showColour(n);
}

void LightingPage::showColour(int n) {
    const QColor c = colour(n);
    // A field left empty or out of range shows the value taken.
    for (int i = 0; i < 3; ++i) {
        const int v = i == 0 ? c.red() : i == 1 ? c.green() : c.blue();
        auto* edit = c_.control<QLineEdit>("Edt_Mode" + N(n) + kChannels[i]);
        // Rewrites only a field whose text differs, so "300" becomes "255" and an empty field
        // becomes "0"; fields already showing the value are left untouched.
        if (edit != nullptr && edit->text() != QString::number(v))
            edit->setText(QString::number(v));
    }
    if (QWidget* shape = c_.control("cs_Mode" + N(n)))
        shape->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(c.name()));
}

void LightingPage::cs_ModeClick(int n) {
    // The dialog opens on the current colour; a cancelled dialog gives an invalid colour and
    // nothing changes.
    const QColor chosen = QColorDialog::getColor(colour(n), &c_.root);
    if (chosen.isValid()) setColour(n, chosen);
}

void LightingPage::RefreshLighting() {
    const auto& data = c_.session.data();
    const auto& a = data.parameterA;
    // A mouse whose lighting is fixed: the page shows its controls disabled.
    const bool fixed = (a[pellis::field::Options] & pellis::kOptionLightingFixed) != 0;
    // Enabling is applied before the early return, so a fixed mouse gets disabled controls even
    // though none of its values are loaded.
    for (const char* name : {"rb_Random", "rb_Colorful", "rb_Custom", "rb_LEDColMode1",
                             "rb_LEDColMode2", "lbl_csmode1", "lbl_csmode2"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setEnabled(!fixed);
    }
    for (int m = 1; m <= 2; ++m) {
        for (const char* ch : kChannels) {
            if (QWidget* w = c_.control("Edt_Mode" + N(m) + ch)) w->setEnabled(!fixed);
        }
    }
    for (shell::SkinSlider* slider : sliders_) slider->setEnabled(!fixed);
    if (fixed) return;
    // A stored mode above 2 is shown as rb_Custom, the last entry of kModes.
    const int mode = std::clamp<int>(data.parameterB[pellis::field::ColourMode], 0, 2);
    if (auto* rb = c_.control<QAbstractButton>(QString::fromLatin1(kModes[mode])))
        rb->setChecked(true);
    const bool mode1 = (a[pellis::field::Options] & pellis::kOptionColourMode1) != 0;
    if (auto* rb = c_.control<QAbstractButton>(mode1 ? QStringLiteral("rb_LEDColMode1")
                                                     : QStringLiteral("rb_LEDColMode2")))
        rb->setChecked(true);
    // Colour 1 comes from three consecutive parameter-A bytes, colour 2 from the first three
    // userBreath bytes; setColour also repaints both shapes.
    setColour(1, QColor(a[pellis::field::Mode1Colour], a[pellis::field::Mode1Colour + 1],
                        a[pellis::field::Mode1Colour + 2]));
    setColour(2, QColor(data.userBreath[0], data.userBreath[1], data.userBreath[2]));
    for (int s = 0; s < 4; ++s)
        setTimePosition(s, pellis::LevelOfValue(ValuesOf(s), a[kTimeField[s]]));
}

void LightingPage::LightingToDataBuf() {
    auto& data = c_.session.data();
    auto& a = data.parameterA;
    if ((a[pellis::field::Options] & pellis::kOptionLightingFixed) != 0) return;
    // If no lighting-mode button is checked, the stored ColourMode byte stays as it was.
    for (int m = 0; m < 3; ++m) {
        auto* rb = c_.control<QAbstractButton>(QString::fromLatin1(kModes[m]));
        if (rb != nullptr && rb->isChecked())
            data.parameterB[pellis::field::ColourMode] = static_cast<pellis::Byte>(m);
    }
    auto* mode1 = c_.control<QAbstractButton>(QStringLiteral("rb_LEDColMode1"));
    // Only the colour-mode bit of Options is changed; the other option bits keep their values.
    if (mode1 != nullptr && mode1->isChecked()) {
        a[pellis::field::Options] |= pellis::kOptionColourMode1;
    } else {
        a[pellis::field::Options] &= static_cast<pellis::Byte>(~pellis::kOptionColourMode1);
    }
    // Colours are taken through colour(), so each byte is the clamped 0..255 value, even for a
    // field not yet normalised.
    const QColor c1 = colour(1);
    a[pellis::field::Mode1Colour] = static_cast<pellis::Byte>(c1.red());
    a[pellis::field::Mode1Colour + 1] = static_cast<pellis::Byte>(c1.green());
    a[pellis::field::Mode1Colour + 2] = static_cast<pellis::Byte>(c1.blue());
    const QColor c2 = colour(2);
    data.userBreath[0] = static_cast<pellis::Byte>(c2.red());
    data.userBreath[1] = static_cast<pellis::Byte>(c2.green());
    data.userBreath[2] = static_cast<pellis::Byte>(c2.blue());
    for (int s = 0; s < 4; ++s) {
        // Each slider position is turned back into a byte through the same table used when
        // reading, so a read followed by a write keeps values that lie in the table.
        if (timePosition(s) >= 1)
            a[kTimeField[s]] = pellis::ValueOfLevel(ValuesOf(s), timePosition(s));
    }
}

}  // namespace pellisdesk
