/*
 * Thin page-building helpers that forward to the shared shell control makers, so page builders
 * create skinned pictures, labels and number edits by object name.
 */
#include "common/shell/window/ControlMaking.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

shell::SkinPicture* Picture(QWidget* parent, const QString& name) {
    return shell::MakePicture(parent, name);
}

shell::SkinLabel* Label(QWidget* parent, const QString& name, const QString& text) {
    return shell::MakeLabel(parent, name, text);
}

QLineEdit* NumberEdit(QWidget* parent, const QString& name) {
    return shell::MakeNumberEdit(parent, name);
}

}  // namespace orvandesk::pages
