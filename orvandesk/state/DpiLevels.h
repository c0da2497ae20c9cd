#pragma once
// The DPI levels as both the advanced page and the engineering page see
// them: how many are in use, each level's value index, the level the mouse
// is on, and the report rate with the restart a change of it needs. The
// colours and AIM level stay in the image and the key assignment.

#include <array>
#include <cstdint>

#include "common/model/Notifier.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/performance/DpiRules.h"

namespace orvan {

class DpiLevels {
public:
    // The levels, values, current level and report rate of the image. A step
    // count or current level out of range leaves the model's as they were;
    // so does a level whose index names no value.
    void LoadFromImage(const DataBuf& data);

    int count() const { return count_; }
    void setCount(int count) { count_ = count; }
    uint8_t value(int level) const { return values_[static_cast<std::size_t>(level - 1)]; }
    void setValue(int level, uint8_t index) {
        values_[static_cast<std::size_t>(level - 1)] = index;
    }
    const std::array<uint8_t, kDpiLevels>& values() const { return values_; }

    // The level marked as current on the page, 1..8, or 0 for none.
    int shownLevel() const { return shownLevel_; }
    // What the engineering page's current-level box holds: the level last
    // chosen or read (0-based), which a value change steps away from and back to.
    int currentItem() const { return currentItem_; }
    void setCurrentItem(int item) { currentItem_ = item; }
    void setShownLevel(int level) { shownLevel_ = level; }
    // The mouse's own DPI button moved it: tells the pages.
    void moveTo(int level);

    int reportRateOption() const { return reportRateOption_; }
    int rememberedRate() const { return rememberedRate_; }
    // Option 1..4 chosen: true when the rate differs from the one the mouse
    // runs at, so the mouse must restart to take it.
    bool chooseReportRate(int option);
    // The mouse is gone: the next chosen rate is taken as new.
    void forgetReportRate();

    // Every change of the current level, with the new level.
    model::Notifier<int> currentLevelChanged;

private:
    int count_ = kDpiLevels;
    std::array<uint8_t, kDpiLevels> values_{};
    int shownLevel_ = 0;
    int currentItem_ = 0;
    int reportRateOption_ = 1;
    int rememberedRate_ = 0;
};

}  // namespace orvan
