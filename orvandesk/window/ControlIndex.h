#pragma once
// The window's controls by object name. The pages and the frame look controls
// up by name thousands of times (a recursive findChild walks every widget of
// all seven pages each time); the index answers from a hash and falls back to
// the search for a name it does not know, a control deleted, renamed or moved
// out of the window since, so it finds what the search would.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orvandesk {

class ControlIndex {
public:
    explicit ControlIndex(QWidget& root) : root_(root) {}

    // The control findChild would return, or nullptr. The root itself is not
    // one of its controls.
    QWidget* find(const QString& name) const;

private:
    void build() const;
    bool holds(const QWidget* w, const QString& name) const;

    QWidget& root_;
    mutable QHash<QString, QPointer<QWidget>> byName_;
    mutable bool built_ = false;
};

}  // namespace orvandesk
