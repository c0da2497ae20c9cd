/*
 * Draws skin pictures and keeps track of which resource each picture control shows. A SkinPicture
 * given a name takes only the picture's size from the store and keeps a pointer to the store. On
 * the first call to picture(), usually from paintEvent, it decodes the picture and drops the
 * pointer. ShowPicture passes a name to a SkinPicture or a QLabel, and PictureNameOf reads the
 * name back from either.
 */
#include "common/shell/SkinPicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "common/shell/ResourceStore.h"

namespace shell {

SkinPicture::SkinPicture(QWidget* parent) : QWidget(parent) {
    // Pixels the picture leaves transparent show the widgets beneath.
    setAttribute(Qt::WA_TranslucentBackground);
}

void SkinPicture::setPicture(const QString& name, const QPixmap& picture) {
    name_ = name;
    picture_ = picture;
    // Drops any pending decode, so a later picture() cannot replace this picture with the one
    // under the earlier name.
    source_ = nullptr;
    if (!picture_.isNull()) resize(picture_.size());
    update();
}

void SkinPicture::setPicture(const QString& name, const ResourceStore& store) {
    name_ = name;
    picture_ = QPixmap();
    const QSize size = store.imageSize(name);
    // A missing or unreadable picture leaves nothing to decode; the control keeps its size and
    // paints nothing.
    source_ = size.isEmpty() ? nullptr : &store;
    if (!size.isEmpty()) resize(size);
    update();
}

const QPixmap& SkinPicture::picture() const {
    if (source_ != nullptr) {
        picture_ = source_->image(name_);
        source_ = nullptr;
    }
    return picture_;
}

void SkinPicture::paintEvent(QPaintEvent*) {
    const QPixmap& shown = picture();
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
}

void SkinPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    QWidget::mousePressEvent(event);
}

void SkinPicture::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the control and released outside it gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void SkinPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void ShowPicture(QWidget* control, const QString& name, const ResourceStore& store) {
    if (control == nullptr) return;
    if (auto* skin = qobject_cast<SkinPicture*>(control)) {
        skin->setPicture(name, store);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        const QPixmap picture = store.image(name);
        label->setPixmap(picture);
        // Labels keep the name in a property, which PictureNameOf reads back.
        label->setProperty("pictureName", name);
        if (!picture.isNull()) label->resize(picture.size());
    }
}

QString PictureNameOf(const QWidget* control) {
    if (control == nullptr) return {};
    if (auto* skin = qobject_cast<const SkinPicture*>(control)) return skin->pictureName();
    return control->property("pictureName").toString();
}

}  // namespace shell
