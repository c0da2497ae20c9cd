#pragma once
// The advanced page (gbPage2): the DPI levels with their values, colours and
// current level, the AIM DPI row, the report rate, and the desktop pointer
// settings. Every mouse setting goes out at once through the session's live
// writer; the DPI state lives in the session's DpiLevels model.

#include <QColor>
#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "orvandesk/image/Settings.h"
#include "orvandesk/performance/DpiRules.h"
#include "orvandesk/performance/PointerModel.h"
#include "orvandesk/window/PageContext.h"

namespace shell {
class SkinCheck;
class SkinRadioGroup;
class SkinSlider;
}  // namespace shell

namespace orvan {
class DpiLevels;
}

namespace orvandesk {

class AdvancedPage : public QObject {
    Q_OBJECT
public:
    // `pointer` may be null: the pointer controls then show and keep nothing.
    AdvancedPage(PageContext context, std::shared_ptr<platform::PointerSettings> pointer,
                 QObject* parent = nullptr);
    ~AdvancedPage() override;

    // --- Mouse settings
    void DPILevel_OnClick(int level);
    void CurrentDPI_OnClick(int level);
    void DPIVlaue_OnClick(int level, int position);
    void lbl_DPIColClick(int level);
    // The second half of the colour click, once a colour is chosen.
    void setLevelColour(int level, QColor colour);
    void AIMDPIValue_OnClick(int position);
    void ReportRate_OnClick(int option);
    // SettingAIMKey: every AIM key gets the level, written with the key tables.
    void SettingAIMKey(int level);
    // The mouse's own DPI button moved the level: mark the one it is on.
    void showCurrentLevel(int level);
    // The DPI and report-rate part of a page refresh.
    void refreshFromImage();
    // The level swatches go with the LED type: none for "Sync" (again after
    // a language switch, whose layout may show them).
    void hideSwatchesForSync();
    // The AIM row for key set 0..2 (its AIM keys decide the level) or, with
    // -1, at the level as it is.
    void showAimLevel(int keySet);

    // --- Pointer settings
    void refreshPointer();
    void MseSpd_OnClick(int position);
    void MseDbSpd_OnClick(int position);
    void MseScrSpd_OnClick(int position);
    void lbl_IsControlClick();
    void lbl_IsScreenClick();

    // State read by tests.
    int levelCount() const;
    int currentItem() const;
    int currentLevelShown() const;
    int rememberedReportRate() const;
    const orvan::PointerState& pointer() const { return pointer_.state(); }

    // Replaces the colour dialog (tests): returns the chosen colour or nothing.
    std::function<std::optional<QColor>(QColor)> chooseColour;

private:
    class Overlay;
    void attach();
    void send(const orvan::Setting& s, uint8_t value);
    // The value into DataBuf and the mouse's memory, so a restart keeps it.
    void store(const orvan::Setting& s, uint8_t value);
    void setLevelInUse(int level, bool inUse);
    void markCurrent(int level);
    void stepCountRefresh(int steps);
    void showLevelValue(int level, int index);
    void paintSwatch(int level);
    void showPointer();
    void showRate(int option);

    PageContext c_;
    orvan::DpiLevels& dpi_;
    std::shared_ptr<platform::PointerSettings> pointerSettings_;
    orvan::PointerModel pointer_;
    QWidget* overlay_;
    std::array<shell::SkinSlider*, orvan::kDpiLevels> levelSliders_{};
    std::array<QWidget*, orvan::kDpiLevels> levelNames_{};
    std::array<QWidget*, orvan::kDpiLevels> levelMarkers_{};
    std::array<QWidget*, orvan::kDpiLevels> levelColours_{};
    std::array<QWidget*, orvan::kDpiLevels> levelSwatches_{};
    std::array<QWidget*, orvan::kDpiLevels> levelValues_{};
    std::array<QWidget*, orvan::kDpiLevels> levelRadios_{};
    std::array<QWidget*, 4> rateRadios_{};
    shell::SkinSlider* aim_ = nullptr;
    QWidget* aimValue_ = nullptr;
    shell::SkinRadioGroup* rate_ = nullptr;
    shell::SkinSlider* speed_ = nullptr;
    shell::SkinSlider* doubleClick_ = nullptr;
    shell::SkinSlider* wheel_ = nullptr;
    shell::SkinCheck* acceleration_ = nullptr;
    shell::SkinCheck* oneScreen_ = nullptr;
};

}  // namespace orvandesk
