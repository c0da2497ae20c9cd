#pragma once
// One per run of orvandesk: owns the configuration image, the key texts, the
// key assignment and the state two pages share, the device link with the
// connection, the image exchange and the notification reader, and the one
// live writer through which settings changes reach the mouse. It runs the
// sequences (read, restore defaults, BIN save and load, write patterns,
// restart) against a small host, so they run without a window in tests and
// on the command line, and tells its observers once per event.
//
// QtCore only: the detection timer and the hand-over of the notification
// reader's requests to the thread the session lives on.

#include <QObject>
#include <QTimer>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/device/DeviceLink.h"
#include "common/macro/MacroLibrary.h"
#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidSystem.h"
#include "orvandesk/device/OrvanDevice.h"
#include "orvandesk/exchange/Connection.h"
#include "orvandesk/exchange/ImageExchange.h"
#include "orvandesk/exchange/NotificationReader.h"
#include "orvandesk/fire/FireMacroList.h"
#include "orvandesk/image/BinFile.h"
#include "orvandesk/image/ImageBuffers.h"
#include "orvandesk/image/KeyTextTable.h"
#include "orvandesk/image/PatchFile.h"
#include "orvandesk/image/SectionDefaults.h"
#include "orvandesk/keys/KeyAssignment.h"
#include "orvandesk/macro/DeviceMacros.h"
#include "orvandesk/session/LiveWriter.h"
#include "orvandesk/session/SessionHost.h"
#include "orvandesk/state/DpiLevels.h"
#include "orvandesk/state/FireKeys.h"
#include "orvandesk/state/LedSettings.h"
#include "orvandesk/state/ProfileSettings.h"

namespace orvan {

// How a patch code update ended.
enum class PatchUpdate {
    NotStarted,    // no mouse, or an update is already running: nothing sent
    Unreadable,    // the file could not be read: nothing sent, no restart
    Reconnected,   // written (with the I2C kind), restarted and found again
    MouseNotBack,  // restarted, but the mouse was not found again
};

class OrvanSession : public QObject, private ConnectionHost {
    Q_OBJECT
public:
    // `devTimerIntervalMs`: the detection period in real milliseconds (3500
    // divided by a test clock's speed-up).
    OrvanSession(std::shared_ptr<platform::HidSystem> hid, platform::Clock& clock,
                 int devTimerIntervalMs = static_cast<int>(Connection::kTickMs));
    ~OrvanSession() override;
    OrvanSession(const OrvanSession&) = delete;
    OrvanSession& operator=(const OrvanSession&) = delete;

    // The program around the session; none: the quiet host.
    void setHost(SessionHost* host);
    void addObserver(SessionObserver* observer);
    void removeObserver(SessionObserver* observer);

    // Start-up: the three default images ("ORVANDATA_CFG1".."3"; a missing
    // one is all 0xFF), and the option table's second id pair. The first
    // image tells what mouse to look for.
    void configure(const DefaultImages& defaults, uint8_t revManuId, uint8_t revProId);
    const DefaultImages& defaultImages() const { return defaults_; }
    // Starts DevTimer; its first tick finds a mouse that is already attached.
    void startDetection() { startDetectionTimer(); }
    void DevTimerTimer();
    QTimer& DevTimer() { return devTimer_; }
    // Closing: the handles become invalid, the reader stops, nothing is written.
    void close();
    // True while a whole-image write or a restart runs: the window must not
    // close yet; the session tells its observers readyToClose() once the
    // sequence is over. False (closing may go ahead) at any other time.
    bool deferClose();
    // No mouse yet: the handles are invalid until the detection finds one.
    void ForgetMouse() { link_.InvalidateHandles(); }

    // --- The image and the state the pages share
    ConfigImage& image() { return image_; }
    KeyTextTable& keyTexts() { return keyTexts_; }
    KeyAssignment& assignment() { return assignment_; }
    DpiLevels& dpi() { return dpi_; }
    LedSettings& leds() { return leds_; }
    ProfileSettings& profile() { return profile_; }
    FireKeys& fireKeys() { return fireKeys_; }
    // The PC macro library: the macro page edits it, the key page's macro
    // buttons copy from it.
    macro::MacroLibrary& macroLibrary() { return macroLibrary_; }
    LiveWriter& live() { return live_; }
    // The PC-side fire macro list ("Fire Macro.bin"): the window sets its
    // folder and loads it at start-up; the engineering page edits it. Call
    // refreshKeyContext() after a change so the names follow.
    FireMacroList& fireMacroList() { return fireMacroList_; }
    // The macros the mouse holds, unpacked from the image's macro area after
    // every read, default reset and BIN load.
    const DeviceMacros& deviceMacros() const { return deviceMacros_; }
    // The memory kind and the function context the key names depend on.
    void refreshKeyContext();
    DefaultsContext defaultsContext() const;

    // --- Flags the window and the reader share
    // Set while an image is read, distributed or written: settings handlers
    // send nothing then.
    bool loading() const { return loading_; }
    void setLoading(bool on) { loading_ = on; }
    std::atomic<bool>& statusRefreshFlag() { return statusRefresh_; }

    // --- The device
    device::DeviceLink& link() { return link_; }
    OrvanDevice& device() { return device_; }
    Connection& connection() { return *connection_; }
    ImageExchange& exchange() { return *exchange_; }
    NotificationReader& reader() { return *reader_; }
    platform::Clock& clock() { return clock_; }
    bool connectionUsable() const { return link_.usable(); }
    bool detectedI2c() const;
    bool configuredI2c() const;
    // Interfaces with the expected ids that are present but that this user
    // may not open: the mouse is there, the system keeps it from us.
    std::vector<std::string> InaccessibleMice() const;
    bool accessBlocked() const { return accessBlocked_; }

    // --- Sequences
    // Btn_Read: the mouse's image into DataBuf, the pages told, the reader on.
    // A read that fails twice as a transfer leaves DataBuf alone and is
    // taken as a lost mouse (false).
    bool ReadImage();
    // InitNoDevice: the first default image while no mouse is connected.
    void ShowDefaultImage();
    // DefaultParameterConfirm1..3: default image n written, then a restart.
    void RestoreDefaultImage(int n);
    // TLDefaultParameter: the built-in section defaults written, then a restart.
    void RestoreBuiltInDefaults();
    // The file holds what the mouse has now: read first, then saved. Nothing
    // is written when the read fails or the mouse was refused (Str821).
    BinFileResult SaveBin(const std::string& path);
    // Loaded into the working image, distributed, written, restarted. A file
    // that cannot be loaded changes nothing.
    BinFileResult LoadBin(const std::string& path);
    // MemoToDataBuf_OnClick: the working image distributed and written whole.
    void ApplyWorkingImage();
    // Write patterns, with the pages blocked and the settings handlers quiet.
    // A failed transfer says so (Str820) and is taken as a lost mouse.
    void WriteProfiles();
    void WriteProfilesAndReserve();
    void WriteVendorSection();
    void WriteUserSection();
    // The whole image, then the restart whose read shows what the mouse holds.
    void WriteWholeImage();
    // A setting changed by a live write is kept by the mouse only until it
    // restarts: its DataBuf bytes go to the mouse's memory as well, with the
    // section's new check byte. Nothing is stored over a section whose
    // check failed in the last read (it is to be rebuilt, not sealed).
    bool StoreSetting(const Setting& s);
    // The same for a value DataBuf does not keep (sent to the mouse only):
    // `bytes` (the setting's length) are stored instead of DataBuf's.
    bool StoreSetting(const Setting& s, std::span<const Byte> bytes);
    // SettingFireKey / TLSettingFireKey: the fire keys as the page holds them
    // (count 1..15, interval 1..4094, hold) into the model and the reserve
    // block; every button of the three key sets named after fire key n gets
    // its new code; then WriteProfilesAndReserve unless an image is loading.
    void SettingFireKey(const std::array<FireKey, kFireKeyCount>& keys);
    // RefreshFireKey: count, interval and hold of each fire key from the
    // buttons of the mouse's key set named after it; a fire key no button
    // is named after shows hold off and keeps its values.
    void RefreshFireKey();
    // Key_FireMacroClick: the user section (colours aside, the gun offsets)
    // read back from the mouse into DataBuf.
    bool RefreshProfileParameter();
    // Btn_FireConfirmClick's writes: the working fire macro names and steps
    // become the fire macro block; the ten LED colours, the user section and,
    // with the I2C kind, the key tables, the reserve block and the fire macro
    // block go to the mouse; then the user section is read back and the key
    // set reloaded.
    void WriteFirePreset();
    // The mouse takes some changes only from power-up; the busy window stays
    // up until it is read again.
    void RestartMouse();
    // Btn_LoadBINClick's reading: with the I2C kind, the patch file into the
    // patch header and code buffers; with another kind nothing is read.
    PatchFileResult LoadPatchFile(const std::string& path);
    // Btn_ProgramClick: the patch header recomputed, header and code written
    // (I2C kind only), then the mouse restarted and found again. The busy
    // window stays up until the mouse is read again or given up.
    PatchUpdate WritePatchCode();
    // Btn_PatchCodeClick: the file read and written in one step.
    PatchUpdate LoadAndWritePatchCode(const std::string& path);
    // True from the first patch write until the mouse is back or given up.
    bool patchWriting() const { return patchWriting_; }
    // The navigation's switch to key set k (1..3): five live writes.
    void SwitchKeySet(int k, bool gunSet);
    // The key set (0..2) the mouse is in: the one it was last switched to or
    // reported, or after it was opened anew the one its memory holds.
    int currentKeySet() const;

    // --- The mouse's macros (an I2C mouse only; others keep none)
    // Btn_AddMacroClick: library macro `slot` behind the mouse's macros, then
    // written. Tells the user of a duplicate name (Str106) or an area
    // overflow (Str103).
    DeviceMacroAdd AddDeviceMacro(int slot);
    // Btn_DelMacroClick: mouse macro k removed, the buttons of key sets 1
    // and 2 that played a macro re-pointed by its name or cleared, and
    // written unless a whole-image operation runs.
    bool DeleteDeviceMacro(int k);
    // Btn_SaveMacroClick: buttons re-pointed by name, key tables and macro
    // area written under the busy window.
    void SaveDeviceMacros();
    // Btn_ImportBaseMacroClick: a 512-byte area file into the area, which is
    // unpacked and written; the key tables are not touched.
    void ImportDeviceMacroArea(std::span<const Byte> area);

    // --- The engineering page's controller access (nothing while loading)
    // One XData byte; nothing when the read got no reply.
    std::optional<uint8_t> ReadXData(uint16_t address);
    bool WriteXData(uint16_t address, uint8_t value);
    // The manufacturer and product codes into DataBuf's reserve block, which
    // an I2C mouse gets whole at 484; its fire keys go with it as they are.
    bool WriteManufacturerCodes(uint8_t manufacturer, uint8_t product);
    // Btn_ImportGunMacroClick: a fire macro file (ten 16-byte names, then ten
    // 32-byte step lists; a short file fills what it covers) into the
    // working copies; an I2C mouse gets the 512-byte block at 1536.
    void ImportFireMacros(std::span<const Byte> file);

    // The notification reader's requests, on the session's thread.
    void RefreshCurrentProfileStatus();
    void RefreshCurrentDPIStatus();

private:
    class ExchangeScope;
    class RestartScope;
    class LinkHost : public device::DeviceHost {
    public:
        explicit LinkHost(OrvanSession& s) : s_(s) {}
        void showBusy() override { s_.host_->showBusy(); }
        void hideBusy() override { s_.host_->hideBusy(); }
        void processPendingEvents() override { s_.host_->processPendingEvents(); }

    private:
        OrvanSession& s_;
    };

    // The macro area into the slots and the key names, then observers told.
    void unpackDeviceMacros();
    void deviceMacrosChanged();
    // RefreshMacroAddr: buttons of key sets 1 and 2 that played a macro by
    // the name they show, to that macro's address now.
    void RefreshMacroAddr();
    void writeDeviceMacros();
    // DataBuf into the models, then every observer told.
    void distributed(ImageEvent event, bool workingReplaced);
    // After a detection tick: tells the observers when a present mouse
    // becomes or stops being out of reach.
    void refreshAccess();
    void startNotificationReader();
    void writeFailed();
    void runWrite(const std::function<bool()>& write);
    // The working image written (when `write`), then the restart.
    void writeWholeAndRestart(bool write);
    // The shared second half of both patch updates.
    PatchUpdate writePatchAndRestart(const std::string* path);
    template <class F>
    void notify(F&& f) {
        const auto observers = observers_;
        for (SessionObserver* o : observers) f(*o);
    }

    ConnectionHost& asConnectionHost() { return *this; }
    // --- ConnectionHost
    void stopDetectionTimer() override;
    void startDetectionTimer() override;
    void processPendingEvents() override;
    void showMouseLost() override;
    void showFlashConfigurationError() override;
    void showReadIds(uint8_t manufacturerId, uint8_t productId) override;
    void showIdsRejected() override;
    void readImage() override;

    platform::Clock& clock_;
    std::shared_ptr<platform::HidSystem> hid_;
    SessionHost quietHost_;
    SessionHost* host_ = &quietHost_;
    std::vector<SessionObserver*> observers_;
    LinkHost linkHost_{*this};
    device::DeviceLink link_;
    OrvanDevice device_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<ImageExchange> exchange_;
    std::unique_ptr<NotificationReader> reader_;
    QTimer devTimer_;

    ConfigImage image_;
    KeyTextTable keyTexts_;
    KeyAssignment assignment_{image_.data, keyTexts_};
    DpiLevels dpi_;
    LedSettings leds_;
    ProfileSettings profile_;
    FireKeys fireKeys_;
    FireMacroList fireMacroList_;
    macro::MacroLibrary macroLibrary_{macro::kOrvanMacros};
    DeviceMacros deviceMacros_;
    DefaultImages defaults_{};

    bool loading_ = false;
    std::atomic<bool> statusRefresh_{false};
    LiveWriter live_{device_, loading_};
    bool patchWriting_ = false;
    int exchanges_ = 0;  // ExchangeScopes open
    int restarts_ = 0;   // RestartScopes open
    bool closePending_ = false;
    bool profileRefreshPending_ = false;
    bool dpiRefreshPending_ = false;
    bool accessBlocked_ = false;
    // A switch changes only the mouse's working copy, which a read of its
    // memory does not see; a restart or a new plug-in reloads the memory.
    int liveKeySet_ = -1;
};

}  // namespace orvan
