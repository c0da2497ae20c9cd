/*
 * Builds the modal message box and the Yes / No question, and the two free functions run them with
 * exec. The constructor picks framed mode when the store has a "Msg" picture; the window then
 * takes that picture's size and shape, with the panel in its middle. Otherwise it uses a fixed
 * plain panel that `paintEvent` draws. The title, body and buttons are all placed relative to
 * `panel_`, so they land in the same spots in both modes. `addButton` builds each button as a
 * picture with a label over it, or as a styled label alone; either way a click goes to `answer`,
 * which ends exec with Accepted or Rejected.
 */
#include "common/shell/window/MessageDialog.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include "common/shell/Controls.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/SkinButton.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "common/shell/window/SkinnedWindow.h"

namespace shell {
namespace {

// The form colour; what of it the frame picture leaves uncovered is cut out.
constexpr QRgb kTransparentColour = 0xFF800000;
// The panel of the plain frame, the size of the key dialogs' panel.
constexpr QSize kPlainPanel(380, 204);
const QColor kText(225, 225, 225);
const QColor kPanel(31, 31, 31);
const QColor kLine(58, 59, 63);
const QColor kAccent(249, 100, 1);

// Places inside the panel, the same as the key dialogs' title, buttons and
// close cross.
constexpr QPoint kTitleAt(20, 16);
constexpr int kTextTop = 52;
constexpr int kTextBottom = 146;
constexpr int kTextMargin = 22;
constexpr int kButtonsTop = 154;
constexpr QSize kButton(110, 27);
constexpr int kButtonGap = 10;

}  // namespace

QString WithoutTrailingLines(const QString& text) {
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    return shown;
}

MessageDialog::MessageDialog(QWidget* parent, const QString& title, const QString& text,
                             const DialogLook& look, bool question, const QString& yes,
                             const QString& no)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      store_(look.store),
      text_(WithoutTrailingLines(text)),
      question_(question) {
    // The object name tells the two kinds apart: "AskYesNo" or "RefreshFormMessagDialog".
    setObjectName(question ? QStringLiteral("AskYesNo")
                           : QStringLiteral("RefreshFormMessagDialog"));
    setWindowTitle(title);
    setModal(true);
    SetFontFamily(this, look.fontFamily);
    SetFontSize(this, look.fontPoints);

    // No store gives a null pixmap and so the plain mode.
    const QPixmap frame = store_ != nullptr ? store_->image(QStringLiteral("Msg")) : QPixmap();
    if (!frame.isNull()) {
        framed_ = true;
        QPalette formPalette = palette();
        // The form is filled with kTransparentColour, and the mask built from the frame image
        // decides which part of the window is shown.
        formPalette.setColor(QPalette::Window, QColor::fromRgba(kTransparentColour));
        setPalette(formPalette);
        setAutoFillBackground(true);
        auto* background = new SkinPicture(this);
        background->setObjectName(QStringLiteral("Img_Msg"));
        ShowPicture(background, QStringLiteral("Msg"), *store_);
        background->move(0, 0);
        setFixedSize(frame.size());
        setMask(VisibleRegion(frame.toImage()));
        // The picture's panel lies in its middle, as the key dialogs expect it.
        panel_ = QRect(QPoint((frame.width() - kPlainPanel.width()) / 2,
                              (frame.height() - kPlainPanel.height()) / 2),
                       kPlainPanel);
    } else {
        setAttribute(Qt::WA_TranslucentBackground, false);
        setFixedSize(kPlainPanel);
        // In plain mode the window is the panel, so `panel_` starts at (0, 0).
        panel_ = rect();
    }

    auto* caption = new QLabel(title, this);
    caption->setObjectName(QStringLiteral("lbl_Title"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setAttribute(Qt::WA_TranslucentBackground);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(kText.name()));
    // Leaves 24 pixels at the right for the close cross: 380 - 40 - 24 = 316 wide.
    caption->setGeometry(panel_.x() + kTitleAt.x(), panel_.y() + kTitleAt.y(),
                         panel_.width() - 2 * kTitleAt.x() - 24, caption->sizeHint().height());

    auto* body = new QLabel(text_, this);
    body->setObjectName(QStringLiteral("lbl_Text"));
    body->setAttribute(Qt::WA_TranslucentBackground);
    body->setStyleSheet(QStringLiteral("color: %1;").arg(kText.name()));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    // The text area is 336 wide and 94 high inside the panel.
    const QRect room(panel_.x() + kTextMargin, panel_.y() + kTextTop,
                     panel_.width() - 2 * kTextMargin, kTextBottom - kTextTop);
    // Long texts get a smaller font rather than leaving the panel.
    for (int points = look.fontPoints; points > 7; --points) {
        SetFontSize(body, points);
        if (body->heightForWidth(room.width()) <= room.height()) break;
    }
    body->setGeometry(room);

    // Buttons sit symmetrically about the panel's centre. With the plain panel the centre is 190,
    // so Yes goes at x 75, No at 195, and a lone OK at 135, all 154 below the panel's top.
    const int centre = panel_.x() + panel_.width() / 2;
    const int top = panel_.y() + kButtonsTop;
    if (question) {
        addButton(QStringLiteral("Yes"), QStringLiteral("BtnS"),
                  yes.isEmpty() ? QStringLiteral("Yes") : yes,
                  QPoint(centre - kButtonGap / 2 - kButton.width(), top), true);
        addButton(QStringLiteral("No"), QStringLiteral("BtnS"),
                  no.isEmpty() ? QStringLiteral("No") : no, QPoint(centre + kButtonGap / 2, top),
                  false);
    } else {
        addButton(QStringLiteral("OK"), QStringLiteral("BtnS"), QStringLiteral("OK"),
                  QPoint(centre - kButton.width() / 2, top), false);
    }
    // The cross goes 26 pixels in from the panel's right edge (x 354 in plain mode). It passes yes
    // = false, so it answers No, or OK.
    addButton(QStringLiteral("Close"), QStringLiteral("ExitS"), QString(),
              QPoint(panel_.right() + 1 - 26, panel_.y() + 14), false);
}

void MessageDialog::addButton(const QString& name, const QString& kind, const QString& caption,
                              QPoint at, bool yes) {
    auto* label = new SkinLabel(this);
    label->setObjectName(QStringLiteral("IB_") + name);
    label->setText(caption);
    label->setCursor(Qt::PointingHandCursor);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kText.name()));
    // The kind alone decides whether the button is the cross: it gets no face picture name change,
    // an 18x18 size and a "×" in plain mode.
    const bool close = kind == QLatin1String("ExitS");
    if (framed_) {
        auto* picture = new SkinPicture(this);
        picture->setObjectName(QStringLiteral("Img_") + name);
        ShowPicture(picture, kind + QStringLiteral("_01"), *store_);
        picture->move(at);
        PlaceOver(label, picture);
        label->raise();
        auto* button = new SkinButton(*store_, picture, label, kind, !close, this);
        // While pressed, the picture shows the kind's "_03" image instead of the "_01" it starts
        // with.
        connect(label, &SkinLabel::pressed, picture, [this, picture, kind] {
            ShowPicture(picture, kind + QStringLiteral("_03"), *store_);
        });
        connect(button, &SkinButton::clicked, this, [this, yes] { answer(yes); });
    } else {
        const QSize size = close ? QSize(18, 18) : kButton;
        label->setGeometry(QRect(at, size));
        if (close) label->setText(QStringLiteral("\u00D7"));
        // Only the cross stays see-through in plain mode; the other buttons get a filled style
        // with an accent border on hover.
        label->setAttribute(Qt::WA_TranslucentBackground, close);
        if (!close) {
            label->setStyleSheet(
                QStringLiteral("#%1 { color: %2; background-color: #2c2d31; border: 1px solid %3; }"
                               " #%1:hover { border-color: %4; }")
                    .arg(label->objectName(), kText.name(), kLine.name(), kAccent.name()));
        }
        connect(label, &SkinLabel::clicked, this, [this, yes] { answer(yes); });
    }
}

void MessageDialog::answer(bool yes) {
    // done ends the running exec, which returns this result.
    done(yes ? QDialog::Accepted : QDialog::Rejected);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            // Each of these keys answers false: No for a question, and a Rejected result for a
            // message, which `RefreshFormMessagDialog` ignores.
            answer(false);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void MessageDialog::paintEvent(QPaintEvent* event) {
    // In framed mode the frame picture child covers the panel, so there is nothing to draw here.
    if (framed_) {
        QDialog::paintEvent(event);
        return;
    }
    // Without the frame picture: the key dialogs' panel in plain strokes.
    QPainter p(this);
    p.fillRect(rect(), kPanel);
    p.setPen(kLine);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // A separator under the title at y 44, and a 90-pixel accent stroke along the top-left edge.
    p.drawLine(kTitleAt.x(), 44, width() - kTitleAt.x(), 44);
    p.setPen(QPen(kAccent, 2));
    p.drawLine(1, 1, 90, 1);
}

void MessageDialog::showEvent(QShowEvent* event) {
    // Recentred on every show, before the base handler; activateWindow then gives the frameless
    // dialog focus, so the key presses reach `keyPressEvent`.
    CentreOverOwner(*this);
    QDialog::showEvent(event);
    activateWindow();
}

void RefreshFormMessagDialog(QWidget* parent, const QString& title, const QString& text,
                             const DialogLook& look) {
    // exec blocks in its own event loop until `answer` or the window closes; the dialog is
    // destroyed on return.
    MessageDialog box(parent, title, text, look);
    box.exec();
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yes,
              const QString& no, const DialogLook& look) {
    MessageDialog box(parent, title, text, look, true, yes, no);
    // Only Yes gives Accepted; keys, the cross and No all give false.
    return box.exec() == QDialog::Accepted;
}

std::optional<QString> dlgPass(QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgPass"));
    dialog.setWindowTitle(QStringLiteral("Password"));
    dialog.setLabelText(QStringLiteral("PASSWORD:"));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    // Cancel or closing the box gives nothing, while OK with an empty field gives an empty string.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace shell
