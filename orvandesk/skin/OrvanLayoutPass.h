#pragma once
// orvandesk's layout pass: the pictures of skin set n on the pages, then its
// families A, B, C, G, D, E, F, I, J from the layout table of language n.

#include <QString>

#include "common/shell/LayoutHelpers.h"
#include "orvandesk/skin/LayoutValues.h"

namespace orvan::skin {

// Places, shows, hides, sizes and colours the window's controls and keeps the
// values other parts of the window read. pageMark decides which content
// picture is reloaded.
void RunLayoutPass(shell::LayoutPlacer& placer, int pageMark, LayoutValues& values);

// Names of the page-strip and window-button elements that exist five times
// ("Main" for Img_Main_n and Btn_Main_n).
bool IsPageStripName(const QString& objectName);

}  // namespace orvan::skin
