/*
 * Builds two labels on gbPage1, both hidden at first: an orange status line and a framed hint
 * whose text can be selected. They are laid out against the skin's window size. showStatus and
 * setAccessBlocked each reload both texts from the frame's language table, then show or hide their
 * own label and raise it above the page's other children. The constructor places them for 1030 x
 * 662; place can be called again when the skin gives another size.
 */
#include "orvandesk/window/NoDeviceNotice.h"

#include <QLabel>

namespace orvandesk {

NoDeviceNotice::NoDeviceNotice(PageContext context, QObject* parent)
    : QObject(parent), c_(context) {
    QWidget* page = c_.control(QStringLiteral("gbPage1"));
    status_ = new QLabel(page);
    status_->setObjectName(QStringLiteral("lbl_NoDev"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setStyleSheet(QStringLiteral(
        "#lbl_NoDev { color: #FF8A1F; font-weight: bold; background: transparent; }"));
    status_->hide();
    accessHint_ = new QLabel(page);
    accessHint_->setObjectName(QStringLiteral("lbl_AccessHint"));
    accessHint_->setWordWrap(true);
    accessHint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    accessHint_->setStyleSheet(
        QStringLiteral("#lbl_AccessHint { background-color: rgba(20, 20, 22, 230); color: #F0F0F0;"
                       " border: 1px solid #FF8A1F; padding: 10px; }"));
    accessHint_->hide();
    // Starting layout; a later place call with the skin's real size moves both labels.
    place({1030, 662});
}

void NoDeviceNotice::place(QSize skin) {
    // The status line has a fixed left edge and sits 150 px above the bottom. The hint is centred:
    // for a 1030-wide skin its x is 515 - 330 = 185, and its 660 px width ends at 845.
    status_->setGeometry(340, skin.height() - 150, 640, 28);
    accessHint_->setGeometry(skin.width() / 2 - 330, skin.height() - 190, 660, 150);
}

void NoDeviceNotice::showStatus(bool shown) {
    // Both texts are reloaded on every call, so a language switch shows the next time either label
    // is shown.
    refreshTexts();
    status_->setVisible(shown);
    if (shown) status_->raise();
}

void NoDeviceNotice::setAccessBlocked(bool blocked) {
    refreshTexts();
    accessHint_->setVisible(blocked);
    if (blocked) accessHint_->raise();
}

void NoDeviceNotice::refreshTexts() {
    status_->setText(c_.frame.languageText("Str805"));
    accessHint_->setText(c_.frame.languageText("Str800") + QStringLiteral("\n\n") +
                         c_.frame.languageText("Str801"));
}

}  // namespace orvandesk
