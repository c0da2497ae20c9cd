/*
 * Sets fonts, palettes and box style sheets on skin controls, from colours packed as R + 256 G +
 * 65536 B. Every setter skips null controls. Font and palette changes go through helpers that skip
 * values the control already holds as its own.
 */
#include "common/shell/SkinStyle.h"

#include <QFont>
#include <QPalette>

namespace shell {

namespace {

// The passes run again on every language switch with mostly the same values:
// setting an equal font, palette or style sheet again costs a re-polish of the
// control and its children for nothing.
void SetFontOnce(QWidget* control, const QFont& font) {
    // WA_SetFont is set only once a font has been set on the control itself, so an equal font that
    // is only inherited is still set.
    if (control->testAttribute(Qt::WA_SetFont) && control->font() == font) return;
    control->setFont(font);
}

void SetPaletteOnce(QWidget* control, const QPalette& palette) {
    if (control->testAttribute(Qt::WA_SetPalette) && control->palette() == palette) return;
    control->setPalette(palette);
}

}  // namespace

QColor ToQColor(ColourRef colour) {
    // 0x302010 gives red 0x10, green 0x20 and blue 0x30.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

void SetFontSize(QWidget* control, int points) {
    // Zero or negative sizes leave the font as it is.
    if (control == nullptr || points <= 0) return;
    QFont font = control->font();
    font.setPointSize(points);
    SetFontOnce(control, font);
}

void SetFontFamily(QWidget* control, const QString& family) {
    if (control == nullptr || family.isEmpty()) return;
    QFont font = control->font();
    font.setFamily(family);
    SetFontOnce(control, font);
}

void SetTextColour(QWidget* control, ColourRef colour) {
    if (control == nullptr) return;
    QPalette palette = control->palette();
    const QColor c = ToQColor(colour);
    // The same colour on three roles covers label text, editable text and button text.
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    SetPaletteOnce(control, palette);
}

void SetBackgroundColour(QWidget* control, ColourRef colour) {
    if (control == nullptr) return;
    QPalette palette = control->palette();
    const QColor c = ToQColor(colour);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Button, c);
    SetPaletteOnce(control, palette);
    // Without auto-fill the Window colour would not be painted behind the control.
    control->setAutoFillBackground(true);
}

void SetBoxColours(QWidget* control, std::optional<ColourRef> text, ColourRef background,
                   ColourRef border) {
    if (control == nullptr) return;
    if (text) SetTextColour(control, *text);
    SetBackgroundColour(control, background);
    // Only this control, by name, so children keep their own look.
    const QString selector = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className())
                                 : QStringLiteral("#") + control->objectName();
    // For a control named "Box" the sheet reads "#Box { background-color: #000000; border: 1px
    // solid #ffffff; color: #ff0000; }".
    QString rule = QStringLiteral("background-color: %1; border: 1px solid %2;")
                       .arg(ToQColor(background).name(), ToQColor(border).name());
    if (text) rule += QStringLiteral(" color: %1;").arg(ToQColor(*text).name());
    const QString sheet = QStringLiteral("%1 { %2 }").arg(selector, rule);
    // The sheets are compared first, so an equal sheet does not re-polish the control.
    if (control->styleSheet() != sheet) control->setStyleSheet(sheet);
}

}  // namespace shell
