/*
 * Shows and edits the DPI levels and report rate held in the session's parameter data, and the
 * desktop pointer settings on three sliders. The constructor wires the eight DPI labels and
 * markers and builds each slider from ten pictures. selected_ says which levels are chosen and the
 * checked rb_DPI button says which one is current; showDpi redraws both. RefreshPerformance fills
 * them from the data and PerformanceToDataBuf writes them back. refreshPointer puts the desktop
 * values on the sliders, and applyPointer writes them, keeping every known value in applied_ for
 * the final apply call.
 */
#include "pellisdesk/window/PerformancePage.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/shell/SkinControls.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"
#include "pellisdesk/image/ParameterData.h"
#include "pellisdesk/session/PellisSession.h"
#include "pellisdesk/skin/PellisSkin.h"

namespace pellisdesk {

namespace {

// Builds numbered control names, as "lbl_DPI" + N(3) gives "lbl_DPI3".
QString N(int n) {
    return QString::number(n);
}

// How many of the eight levels may be selected at once: lbl_DPIClick keeps the count inside these
// bounds and RefreshPerformance fills up to the minimum.
constexpr int kMinDpi = 2;
constexpr int kMaxDpi = 4;
// Picture name stems of the three sliders, in the strip order of pointerPosition:
// Img_Spd1..Img_Spd10 and so on.
const char* const kStrips[] = {"Spd", "DbSpd", "ScrSpd"};

// Returns the 1-based position whose table value is nearest; only a strictly smaller distance
// replaces best, so a tie keeps the lower position. For kPointerSpeeds and 5, values 4 and 6 are
// both 1 away, giving position 3.
template <std::size_t M>
int NearestPosition(const std::array<int, M>& values, int value) {
    int best = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (std::abs(values[i] - value) < std::abs(values[best] - value))
            best = static_cast<int>(i);
    }
    return best + 1;
}

std::optional<int> Number(const platform::PointerValues& values, const char* name) {
    return platform::PointerNumber(values, name);
}

}  // namespace

PerformancePage::PerformancePage(const PageContext& context,
                                 std::shared_ptr<platform::PointerSettings> pointer,
                                 QObject* parent)
    : QObject(parent), c_(context), pointer_(std::move(pointer)) {
    // Each label shows its fixed DPI value and toggles selection; each marker makes its level
    // current. A control that is not found is skipped.
    for (int n = 1; n <= 8; ++n) {
        if (auto* label = c_.control<shell::SkinLabel>("lbl_DPI" + N(n))) {
            label->setText(QString::number(kDpiValues[static_cast<std::size_t>(n - 1)]));
            connect(label, &shell::SkinLabel::clicked, this, [this, n] { lbl_DPIClick(n); });
        }
        if (auto* marker = c_.control<shell::SkinPicture>("Img_DPI" + N(n)))
            connect(marker, &shell::SkinPicture::clicked, this, [this, n] { Img_DPIClick(n); });
    }
    for (int s = 0; s < 3; ++s) {
        QList<QWidget*> positions;
        // A click on a position moves that slider straight to it, through the connect below.
        for (int k = 1; k <= 10; ++k) positions << c_.control("Img_" + QString(kStrips[s]) + N(k));
        sliders_[static_cast<std::size_t>(s)] =
            new shell::SkinSlider(c_.store, positions, QStringLiteral("Bar1_E"),
                                  QStringLiteral("Bar1_D"), shell::SkinSlider::Style::Fill, this);
        connect(sliders_[static_cast<std::size_t>(s)], &shell::SkinSlider::positionClicked,
                sliders_[static_cast<std::size_t>(s)], &shell::SkinSlider::setPosition);
    }
    // Until parameters are read, the rate shows as rb_Rep1, the choice RefreshPerformance uses for
    // any rate but 500 Hz.
    if (auto* rate = c_.control<QAbstractButton>(QStringLiteral("rb_Rep1"))) rate->setChecked(true);
}

int PerformancePage::selectedDpiCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

int PerformancePage::currentDpi() const {
    // The first checked rb_DPI button wins; none checked or none found gives 0.
    for (int n = 1; n <= 8; ++n) {
        auto* rb = c_.control<QAbstractButton>("rb_DPI" + N(n));
        if (rb != nullptr && rb->isChecked()) return n;
    }
    return 0;
}

// Selected labels take the selected colour; a marker is enabled only for a selected level, shows
// Bar2_E only for the current one, and is visible only on the performance page.
void PerformancePage::showDpi() {
    const int current = currentDpi();
    for (int n = 1; n <= 8; ++n) {
        const bool on = dpiSelected(n);
        if (QWidget* label = c_.control("lbl_DPI" + N(n)))
            shell::SetTextColour(label,
                                 on ? c_.skin.layout().selected : c_.skin.layout().notSelected);
        if (QWidget* marker = c_.control("Img_DPI" + N(n))) {
            marker->setEnabled(on);
            shell::ShowPicture(
                marker, on && n == current ? QStringLiteral("Bar2_E") : QStringLiteral("Bar2_D"),
                c_.store);
            marker->setVisible(on && c_.frame.pageMark() == kMarkPerformance);
        }
    }
}

void PerformancePage::lbl_DPIClick(int n) {
    if (n < 1 || n > 8) return;
    bool& on = selected_[static_cast<std::size_t>(n - 1)];
    // With two selected a removal is refused, with four an addition is refused; for example, with
    // levels 1 and 2 selected, a click on 1 changes nothing.
    if (on && selectedDpiCount() <= kMinDpi) return;
    if (!on && selectedDpiCount() >= kMaxDpi) return;
    on = !on;
    // The current level must be one of the selected ones.
    if (!dpiSelected(std::max(1, currentDpi()))) {
        for (int k = 1; k <= 8; ++k) {
            if (dpiSelected(k)) {
                Img_DPIClick(k);
                break;
            }
        }
    }
    showDpi();
}

void PerformancePage::Img_DPIClick(int n) {
    // Markers of unselected levels are ignored, so the current level stays among the selected
    // ones.
    if (n < 1 || n > 8 || !dpiSelected(n)) return;
    if (auto* rb = c_.control<QAbstractButton>("rb_DPI" + N(n))) rb->setChecked(true);
    showDpi();
}

void PerformancePage::RefreshPerformance() {
    const auto& data = c_.session.data();
    selected_.fill(false);
    int count = 0;
    for (const pellis::Byte index : pellis::DpiIndexes(data)) {
        // Indexes outside 1..8 and repeated ones are skipped and not counted.
        if (index >= 1 && index <= 8 && !selected_[index - 1u]) {
            selected_[index - 1u] = true;
            ++count;
        }
    }
    // Fewer than two levels cannot be shown as a choice: the first free
    // labels fill up.
    for (int n = 1; n <= 8 && count < kMinDpi; ++n) {
        if (!selected_[static_cast<std::size_t>(n - 1)]) {
            selected_[static_cast<std::size_t>(n - 1)] = true;
            ++count;
        }
    }
    // The selected levels in label order; parameter B byte 0 counts among them.
    std::vector<int> levels;
    for (int n = 1; n <= 8; ++n) {
        if (dpiSelected(n)) levels.push_back(n);
    }
    // The stored current value is a position among the selected levels in label order, clamped to
    // 0..count-1; levels is never empty because count is at least two here. With {2, 4, 7}
    // selected, 5 is clamped to 2 and level 7 becomes current.
    const int position = data.parameterB[pellis::field::CurrentDpi];
    const int current = levels[static_cast<std::size_t>(std::clamp(position, 0, count - 1))];
    if (auto* rb = c_.control<QAbstractButton>("rb_DPI" + N(current))) rb->setChecked(true);
    showDpi();
    const bool fast = pellis::ReportRate(data) != pellis::kRate500Hz;
    if (auto* rb = c_.control<QAbstractButton>(fast ? QStringLiteral("rb_Rep1")
                                                    : QStringLiteral("rb_Rep2")))
        rb->setChecked(true);
}

// Writes at most four selected levels in label order and fills the unused slots with kDpiUnused;
// position is the current level's place among them and stays 0 when it is not among them. With {2,
// 4, 7} and current 4: indexes 2, 4, 7, unused and position 1.
void PerformancePage::PerformanceToDataBuf() {
    auto& data = c_.session.data();
    std::array<pellis::Byte, 4> indexes{};
    indexes.fill(pellis::kDpiUnused);
    int count = 0;
    int position = 0;
    const int current = currentDpi();
    for (int n = 1; n <= 8 && count < 4; ++n) {
        if (!dpiSelected(n)) continue;
        if (n == current) position = count;
        indexes[static_cast<std::size_t>(count++)] = static_cast<pellis::Byte>(n);
    }
    pellis::SetDpiIndexes(data, indexes);
    data.parameterB[pellis::field::CurrentDpi] = static_cast<pellis::Byte>(position);
    // 500 Hz only when rb_Rep2 exists and is checked; otherwise 1000 Hz.
    auto* slow = c_.control<QAbstractButton>(QStringLiteral("rb_Rep2"));
    pellis::SetReportRate(
        data, slow != nullptr && slow->isChecked() ? pellis::kRate500Hz : pellis::kRate1000Hz);
}

int PerformancePage::pointerPosition(int strip) const {
    return sliders_[static_cast<std::size_t>(strip)]->position();
}

void PerformancePage::refreshPointer() {
    // Without pointer settings nothing is read; every value that is read is kept in applied_.
    if (!pointer_) return;
    if (const auto mouse = pointer_->read(platform::PointerGroup::Mouse)) {
        if (const auto v = Number(*mouse, "MouseSensitivity")) {
            applied_.speed = *v;
            sliders_[0]->setPosition(NearestPosition(kPointerSpeeds, *v));
        }
        if (const auto v = Number(*mouse, "DoubleClickSpeed")) {
            applied_.doubleClickMs = *v;
            // DoubleClickSpeed 500 is 20 from 480 and 50 from 550, so the slider goes to position
            // 7.
            sliders_[1]->setPosition(NearestPosition(kDoubleClickMs, *v));
        }
        // Acceleration and thresholds have no slider; they are kept only so applyPointer passes
        // them on unchanged.
        if (const auto v = Number(*mouse, "MouseSpeed")) applied_.acceleration = *v;
        if (const auto v = Number(*mouse, "MouseThreshold1")) applied_.threshold1 = *v;
        if (const auto v = Number(*mouse, "MouseThreshold2")) applied_.threshold2 = *v;
    }
    if (const auto desktop = pointer_->read(platform::PointerGroup::Desktop)) {
        // A value outside 1..10 (one screen at a time) leaves the slider as it was.
        if (const auto v = Number(*desktop, "WheelScrollLines"); v && *v >= 1 && *v <= 10)
            sliders_[2]->setPosition(*v);
    }
}

void PerformancePage::applyPointer() {
    if (!pointer_) return;
    // A position below 1 writes nothing for that slider; positions map through the tables, as
    // speed position 4 writes 6.
    const int speed = sliders_[0]->position();
    const int click = sliders_[1]->position();
    const int wheel = sliders_[2]->position();
    platform::PointerValues mouse;
    if (speed >= 1) {
        applied_.speed = kPointerSpeeds[static_cast<std::size_t>(speed - 1)];
        mouse["MouseSensitivity"] = std::to_string(applied_.speed);
    }
    if (click >= 1) {
        applied_.doubleClickMs = kDoubleClickMs[static_cast<std::size_t>(click - 1)];
        mouse["DoubleClickSpeed"] = std::to_string(applied_.doubleClickMs);
    }
    // The mouse group is written only when it holds at least one value.
    if (!mouse.empty()) pointer_->write(platform::PointerGroup::Mouse, mouse);
    if (wheel >= 1) {
        applied_.wheelLines = wheel;
        pointer_->write(platform::PointerGroup::Desktop,
                        {{"WheelScrollLines", std::to_string(wheel)}});
    }
    // applied_ holds both the values just written and those read by refreshPointer.
    pointer_->apply(applied_);
}

}  // namespace pellisdesk
