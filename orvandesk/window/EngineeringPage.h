#pragma once
// The engineering page (gbPage7): the whole configuration in technical form,
// each change sent to the mouse at once. The chip options, sensor registers,
// XData access, USB identity and manufacturer codes are this page's own; the
// DPI, key and mode-switch controls act on the same models as the user
// pages, through those pages' handlers where the user page has one, so the
// two never disagree. Filling the page sends nothing.

#include <QObject>
#include <QString>
#include <functional>

#include "orvandesk/engineering/EngineeringFields.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/window/PageContext.h"

class QComboBox;
class QLineEdit;

namespace orvandesk {

class AdvancedPage;
class EngineeringFire;
class EngineeringLighting;
class KeyPage;
class LightingPage;

class EngineeringPage : public QObject {
    Q_OBJECT
public:
    EngineeringPage(PageContext context, KeyPage& keys, AdvancedPage& advanced,
                    LightingPage& lighting, QObject* parent = nullptr);

    // Btn_Engineer_0Click's fill: every control from the image and the models.
    void fill();
    // TLRefreshProfile1Keys .. 3 and the key-set choices: after the codes
    // changed elsewhere (fire keys, AIM level).
    void fillKeys();

    // --- The chip options and the report rate
    // cb_ICTypeChange .. cb_ProfileLEDFlashChange, cb_SensorRotationChange:
    // only the field's bits change; the whole byte is sent.
    void optionChange(const orvan::engineering::OptionField& field, int item);
    void cb_RepRateChange(int item);
    // edt_Avg_lb_lqChange .. edt_LEDInit1Change: register `index` 0..32.
    void sensorRegisterChange(int index);
    void btn_XDataReadClick();
    void btn_XDataWriteClick();
    void btn_ChangeXDataClick();
    void edt_VIDChange();
    void edt_PIDChange();
    void edt_USBDescChange();
    void edt_VendorIDChange();
    void edt_ProductIDChange();

    // --- The DPI levels, as the advanced page keeps them
    void cb_CPIStepsChange(int item);
    void cb_CurrentCPIChange(int item);
    void cb_CPIChange(int level, int item);
    void edt_CPIColourChange(int level, int component);
    void cb_AIMChange(int item);

    // --- Key sets
    // TLShowPnlMain_OnClick for a key button or combo slot of this page.
    void openKeyMenu(QWidget* button);
    // The choices the key menu's codes depend on.
    void comboEnableChange();
    void profileSettingChange();

    // --- Factory buttons
    void Btn_PatchCodeClick();
    void patchCodeFrom(const QString& path);

    // Replaces the file dialog (tests): the chosen path, or empty.
    std::function<QString()> chooseOpenFile;

    EngineeringFire& fire() { return *fire_; }
    // A press on the page or a sheet's background (Img_BaseMouseDown).
    std::function<void()> backgroundPressed;
    EngineeringLighting& leds() { return *leds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void fillOptions();
    void fillIdentity();
    void fillDpi();
    void showDpiRows(int count);
    void refillCurrentItems(int count, int current);
    // Sends one option byte as DataBuf holds it now.
    void sendOption(std::size_t offset);
    // The box's text replaced without running its handler.
    static void correct(QLineEdit* edit, const QString& text);
    void sendUsbId(const char* editName, const orvan::Setting& setting);
    void writeCodes();
    QString openFile();

    PageContext c_;
    KeyPage& keys_;
    AdvancedPage& advanced_;
    LightingPage& lighting_;
    EngineeringFire* fire_;
    EngineeringLighting* leds_;
    bool filling_ = false;
};

}  // namespace orvandesk
