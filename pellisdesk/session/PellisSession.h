#pragma once
// One per run of pellisdesk: owns the image (parameter block and its
// sections, key texts, macro store), the device link with the connection
// and the parameter exchange, and the detection timer. The window edits the
// image through its pages and asks the session for every exchange; nothing
// reaches the mouse until Apply, Confirm or Reset.
//
// QtCore only: the detection timer.

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/device/DeviceHost.h"
#include "common/device/DeviceLink.h"
#include "common/platform/clock/Clock.h"
#include "common/platform/hid/HidSystem.h"
#include "pellisdesk/device/PellisDevice.h"
#include "pellisdesk/exchange/Connection.h"
#include "pellisdesk/exchange/ParameterExchange.h"
#include "pellisdesk/exchange/PellisHost.h"
#include "pellisdesk/image/PellisData.h"

namespace pellis {

// What the window is told besides the host's requests; several parts of the
// window (the macro page among them) may listen.
class SessionObserver {
public:
    virtual ~SessionObserver() = default;
    // The macro store was replaced (read, reset, loaded file, defaults).
    virtual void macrosReplaced() {}
    // The parameters are in the image; `kind` says whether macros exist.
    virtual void parametersShown(MemoryKind /*kind*/) {}
    // The mouse has gone or was refused: no macro area any more.
    virtual void mouseLost() {}
};

class PellisSession : public QObject, private PellisHost, private device::DeviceHost {
    Q_OBJECT
public:
    // `devTimerIntervalMs`: the detection period in real milliseconds (3500
    // divided by a test clock's speed-up).
    PellisSession(std::shared_ptr<platform::HidSystem> hid, platform::Clock& clock,
                  int devTimerIntervalMs = static_cast<int>(Connection::kTickMs));
    ~PellisSession() override;
    PellisSession(const PellisSession&) = delete;
    PellisSession& operator=(const PellisSession&) = delete;

    // The window: busy window, overlays, status labels, pages. None: quiet.
    void setHost(PellisHost* host) { host_ = host; }
    void addObserver(SessionObserver* observer);
    void removeObserver(SessionObserver* observer);

    // Start-up: the default data ("PELLISDATA", 34,048 bytes) gives the
    // identity looked for, the variant served and the defaults. False when
    // the data cannot be used (wrong size or unknown variant code).
    bool configure(std::span<const Byte> defaultData);
    bool configured() const { return exchange_.has_value(); }
    const PellisIdentity& identity() const { return identity_; }
    const PellisDataParts& defaults() const { return defaults_; }
    Variant variant() const { return identity_.variant; }

    // Starts DevTimer; its first tick finds a mouse that is already attached.
    void startDetection();
    void DevTimerTimer();
    QTimer& DevTimer() { return devTimer_; }
    // Closing: the handles become invalid, nothing is written.
    void close();

    // --- The image the pages edit
    PellisImage& image() { return image_; }
    ParameterData& data() { return image_.data; }
    KeyTexts& keyTexts() { return image_.keyTexts; }
    // The macro name table and the 32 macro blocks (Flash kind). Changes go
    // to the mouse with the next Apply or Confirm.
    MacroStore& macros() { return image_.macros; }
    // The memory kind of the connected mouse; None without one.
    MemoryKind kind() const;
    bool hasMacroArea() const { return kind() == MemoryKind::Flash; }

    // --- The device
    device::DeviceLink& link() { return link_; }
    PellisDevice& device() { return device_; }
    Connection& connection() { return *connection_; }
    ParameterExchange& exchange() { return *exchange_; }
    platform::Clock& clock() { return clock_; }
    // Both handles valid: what every navigation button tests.
    bool connectionUsable() const { return link_.usable(); }

    // --- Sequences (the window runs the file dialogs around them)
    void ShowDefaults();
    ExchangeResult Btn_Read();
    ExchangeResult DownloadParameter();
    ExchangeResult DefaultParameter();
    ExchangeResult SaveBin(const std::filesystem::path& chosen);
    ExchangeResult LoadBin(const std::filesystem::path& path);
    // The pressed look's wait: 11 rounds of 10 ms with event processing.
    void WaitPressed();

private:
    // PellisHost, for the exchange and connection: the timer is the
    // session's, the rest goes to the window and the observers.
    void stopDetectionTimer() override;
    void startDetectionTimer() override;
    void processPendingEvents() override;
    void closeMenus() override;
    void blockPages() override;
    void unblockPages() override;
    void showBusy() override;
    void hideBusy() override;
    void hideStatusLabels() override;
    void showNoDevice() override;
    void showTypeError() override;
    void showIdError() override;
    void showParameters(MemoryKind kind) override;
    void refreshMacroNames() override;
    void takeWindowValues() override;
    void applyPointerSettings() override;

    template <class F>
    void tell(F&& f);

    platform::Clock& clock_;
    device::DeviceLink link_;
    PellisDevice device_;
    PellisImage image_;
    PellisIdentity identity_;
    PellisDataParts defaults_;
    std::optional<ParameterExchange> exchange_;
    std::optional<Connection> connection_;
    QTimer devTimer_;
    PellisHost* host_ = nullptr;
    std::vector<SessionObserver*> observers_;
};

}  // namespace pellis
