#pragma once
// The first pictures of a window, before any value is shown. Which control
// gets which picture is the program's; these put them on the controls.

#include <QSize>
#include <QString>

#include "common/shell/Controls.h"
#include "common/shell/ResourceStore.h"

namespace shell {

// The background picture into its control; its size is the window size.
QSize LoadSkinBackground(Controls& controls, const ResourceStore& store, const QString& control,
                         const QString& picture);

// Gives controls their pictures; controls the window lacks are skipped.
class PictureLoader {
public:
    PictureLoader(Controls& controls, const ResourceStore& store) : c_(controls), store_(store) {}

    void one(const QString& control, const QString& picture);
    // Every copy of base (base_1 .. base_5, or base itself).
    void copies(const QString& base, const QString& picture);

private:
    Controls& c_;
    const ResourceStore& store_;
};

}  // namespace shell
