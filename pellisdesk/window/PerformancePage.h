#pragma once
// The performance page of pellisdesk: eight DPI labels with fixed values, of
// which two to four are selected, the current level among the selected ones,
// the report rate (1000 / 500 Hz) and the desktop pointer sliders, which are
// written and applied only when the parameters go to the mouse.

#include <QObject>
#include <array>
#include <memory>

#include "common/platform/pointer/PointerSettings.h"
#include "pellisdesk/window/PageContext.h"

namespace shell {
class SkinSlider;
}

namespace pellisdesk {

// DPI values of the eight labels; a label's index in the mouse's DPI list is
// its number, 1..8.
inline constexpr std::array<int, 8> kDpiValues = {400, 800, 1200, 1600, 2000, 2400, 3200, 4800};
// Pointer slider positions 1..10.
inline constexpr std::array<int, 10> kPointerSpeeds = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18};
inline constexpr std::array<int, 10> kDoubleClickMs = {900, 830, 760, 690, 620,
                                                       550, 480, 410, 340, 270};

class PerformancePage : public QObject {
    Q_OBJECT
public:
    PerformancePage(const PageContext& context, std::shared_ptr<platform::PointerSettings> pointer,
                    QObject* parent = nullptr);

    // A DPI label: added while fewer than four are selected, removed while
    // more than two are.
    void lbl_DPIClick(int n);
    bool dpiSelected(int n) const { return selected_[static_cast<std::size_t>(n - 1)]; }
    int selectedDpiCount() const;
    // The current level: one of the selected levels' markers.
    void Img_DPIClick(int n);
    int currentDpi() const;  // 1..8, 0 for none

    // Parameters A and B on the page and back.
    void RefreshPerformance();
    void PerformanceToDataBuf();

    // The desktop's pointer settings on the sliders; written and applied.
    void refreshPointer();
    void applyPointer();
    int pointerPosition(int strip) const;  // 0 speed, 1 double-click, 2 wheel

private:
    void showDpi();

    PageContext c_;
    std::shared_ptr<platform::PointerSettings> pointer_;
    std::array<bool, 8> selected_{};
    std::array<shell::SkinSlider*, 3> sliders_{};
    platform::PointerApplied applied_;
};

}  // namespace pellisdesk
