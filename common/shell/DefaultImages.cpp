/*
 * Shows pictures on controls found by name, skipping names the window lacks.
 */
#include "common/shell/DefaultImages.h"

#include "common/shell/SkinPicture.h"

namespace shell {

QSize LoadSkinBackground(Controls& controls, const ResourceStore& store, const QString& control,
                         const QString& picture) {
    // The size is read even when the control is missing, so the window still gets its size.
    const QSize size = store.imageSize(picture);
    if (QWidget* base = controls.find(control)) ShowPicture(base, picture, store);
    return size;
}

void PictureLoader::one(const QString& control, const QString& picture) {
    if (QWidget* w = c_.find(control)) ShowPicture(w, picture, store_);
}

void PictureLoader::copies(const QString& base, const QString& picture) {
    for (QWidget* w : c_.copies(base)) ShowPicture(w, picture, store_);
}

}  // namespace shell
