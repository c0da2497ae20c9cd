/*
 * Maps object names to the root's descendant widgets, filled on the first find. build keeps the
 * first widget met for each name, and for a name worn twice it keeps what findChild returns. find
 * trusts a hash hit only when the widget still lives (QPointer turns a deleted one to null), still
 * has the name and still sits under the root; otherwise it asks findChild and updates or drops the
 * entry.
 */
#include "orvandesk/window/ControlIndex.h"

#include <QSet>

namespace orvandesk {

void ControlIndex::build() const {
    built_ = true;
    QSet<QString> shared;
    for (QWidget* w : root_.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty()) continue;
        if (byName_.contains(name)) {
            shared.insert(name);
        } else {
            byName_.insert(name, w);
        }
    }
    // Of two controls with one name, the one the search meets first.
    for (const QString& name : shared) byName_.insert(name, root_.findChild<QWidget*>(name));
}

bool ControlIndex::holds(const QWidget* w, const QString& name) const {
    if (w == nullptr || w->objectName() != name) return false;
    // The walk starts at w's parent, so the root itself never counts as held.
    for (const QObject* p = w->parent(); p != nullptr; p = p->parent()) {
        if (p == &root_) return true;
    }
    return false;
}

QWidget* ControlIndex::find(const QString& name) const {
    if (!built_) build();
    const auto it = byName_.constFind(name);
    if (it != byName_.constEnd() && holds(it->data(), name)) return it->data();
    QWidget* found = root_.findChild<QWidget*>(name);
    if (found != nullptr) {
        byName_.insert(name, found);
    } else {
        byName_.remove(name);
    }
    return found;
}

}  // namespace orvandesk
