/*
 * Maps object names under a root widget to guarded pointers, building the map on the first lookup;
 * controls added or renamed later are seen only after refresh. copies turns a base name into the
 * numbered names base_1 .. base_5 through the same lookup, and the free functions read and write
 * captions by control type and centre a dialog.
 */
#include "common/shell/Controls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace shell {

Controls::Controls(QWidget* root) : root_(root) {}

void Controls::refresh() {
    byName_.clear();
    if (root_ == nullptr) return;
    // The root goes in first, so it wins over any child with its name.
    if (!root_->objectName().isEmpty()) byName_.insert(root_->objectName(), root_);
    for (QWidget* w : root_->findChildren<QWidget*>()) {
        // The first of two equal names wins, as a depth-first search would find it.
        if (!w->objectName().isEmpty() && !byName_.contains(w->objectName())) {
            byName_.insert(w->objectName(), w);
        }
    }
    indexed_ = true;
}

QWidget* Controls::find(const QString& name) const {
    // The index is filled lazily even from a const lookup, hence the cast; the hash and flag are
    // mutable.
    if (!indexed_) const_cast<Controls*>(this)->refresh();
    auto it = byName_.constFind(name);
    if (it == byName_.constEnd()) return nullptr;
    // A control destroyed since indexing leaves a null guard; its entry is dropped, and nothing
    // else is re-indexed.
    if (it->isNull()) {
        byName_.erase(it);
        return nullptr;
    }
    return it->data();
}

QList<QWidget*> Controls::copies(const QString& base) const {
    QList<QWidget*> found;
    // Base "Btn_Web" asks for Btn_Web_1 .. Btn_Web_5; the bare name below is tried only when none
    // of them exists.
    for (int n = 1; n <= kPageCopies; ++n) {
        if (QWidget* w = find(base + QLatin1Char('_') + QString::number(n))) found.append(w);
    }
    if (found.isEmpty()) {
        if (QWidget* w = find(base)) found.append(w);
    }
    return found;
}

void SetCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    }
}

QString CaptionOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    return {};
}

void CentreOverOwner(QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    QRect area;
    if (owner != nullptr) {
        area = owner->frameGeometry();
    } else if (const QScreen* s = dialog.screen()) {
        area = s->availableGeometry();
    }
    // Without owner or screen the rectangle stays invalid and the dialog is not moved. Example:
    // area (100, 100) of 800 x 600 and a 200 x 100 dialog give (400, 350).
    if (!area.isValid()) return;
    dialog.move(area.x() + (area.width() - dialog.width()) / 2,
                area.y() + (area.height() - dialog.height()) / 2);
}

}  // namespace shell
