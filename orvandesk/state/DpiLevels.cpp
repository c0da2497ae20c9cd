/*
 * Reads the DPI model out of a settings image and tracks the report-rate choice that decides
 * whether the mouse must restart. LoadFromImage fills the count, values, current level and rate.
 * moveTo and chooseReportRate follow as the pages and mouse act, and forgetReportRate clears the
 * remembered rate so the next choice counts as a change.
 */
#include "orvandesk/state/DpiLevels.h"

#include <span>

#include "orvandesk/image/FieldCodec.h"
#include "orvandesk/image/ImageLayout.h"

namespace orvan {

void DpiLevels::LoadFromImage(const DataBuf& data) {
    // The steps byte 0..7 means 1..8 levels in use; for example 3 gives 4.
    if (data[field::CpiSteps] <= 7) count_ = data[field::CpiSteps] + 1;
    const std::span<const uint8_t, 4> levels(&data.bytes[field::CpiLevels], 4);
    for (int n = 1; n <= kDpiLevels; ++n) {
        const uint8_t v = CpiLevelIndex(levels, n);
        if (v < kDpiPositions) values_[static_cast<std::size_t>(n - 1)] = v;
    }
    reportRateOption_ = ReportRateOption(data[field::Option0]);
    rememberedRate_ = kReportRates[static_cast<std::size_t>(reportRateOption_ - 1)];
    const int current = data[field::CurrentCpi];
    // Byte 2 shows level 3 and becomes item 2; a byte above 7 shows no level and keeps the old
    // item.
    shownLevel_ = current <= 7 ? current + 1 : 0;
    if (current <= 7) currentItem_ = current;
}

void DpiLevels::moveTo(int level) {
    shownLevel_ = level;
    currentLevelChanged.notify(level);
}

bool DpiLevels::chooseReportRate(int option) {
    reportRateOption_ = option;
    const int rate = kReportRates[static_cast<std::size_t>(option - 1)];
    if (rate == rememberedRate_) return false;
    rememberedRate_ = rate;
    return true;
}

void DpiLevels::forgetReportRate() {
    rememberedRate_ = 0;
}

}  // namespace orvan
