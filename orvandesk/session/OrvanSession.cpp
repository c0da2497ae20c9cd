/*
 * Runs the session with one mouse: it owns the link, device, connection and image buffers, the
 * models built from the image, and the detection timer whose ticks probe the connection. Every
 * sequence that sends data holds an ExchangeScope, which sets loading_, stops the timer and blocks
 * the pages until it ends. Whole-image writes and restarts also hold a RestartScope, so that
 * closing the window waits for them. After a read, a load or a default image, distributed() hands
 * the image to the models in a fixed order and then tells the observers. Macro edits go through
 * deviceMacros_, are copied back into the image, re-point the buttons by name and are then
 * written.
 */
#include "orvandesk/session/OrvanSession.h"

#include <QMetaObject>
#include <algorithm>

#include "common/keys/FunctionCode.h"

#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/image/ImageDistribution.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/session/StatusRefresh.h"

namespace orvan {

namespace {
// The current-key-set byte of the working image after a switch to key set 1..3.
constexpr uint8_t kKeySetByte[3] = {0x00, 0xF1, 0x02};
}  // namespace

// The one guard of every sequence that sends data: the pages covered, the
// settings handlers quiet and the detection timer stopped for the whole
// sequence. The transfers pump events before every chunk; a tick's probe in
// between would end the mouse's transfer and cut the write.
class OrvanSession::ExchangeScope {
public:
    enum class Ends {
        AsBefore,  // a write pattern: flags and timer as they were
        Idle,      // the image read that ends a sequence: timer on, handlers live
    };
    // Scopes nest: exchanges_ counts them, and each one remembers the loading flag and timer state
    // it found, so an inner AsBefore scope gives back exactly what the outer one set.
    // DevTimerTimer ignores ticks while any scope is open.
    ExchangeScope(OrvanSession& s, Ends ends)
        : s_(s), ends_(ends), wasLoading_(s.loading_), timerWasActive_(s.devTimer_.isActive()) {
        ++s_.exchanges_;
        s_.loading_ = true;
        s_.stopDetectionTimer();
        s_.host_->setPagesBlocked(true);
    }
    // Pages are unblocked before the timer restarts and before the flag is restored. An Idle scope
    // starts the timer and clears loading_ even when an outer sequence had set them; this is how
    // the read after a restart ends that sequence.
    ~ExchangeScope() {
        s_.host_->setPagesBlocked(false);
        const bool idle = ends_ == Ends::Idle;
        if (idle || timerWasActive_) s_.startDetectionTimer();
        s_.loading_ = idle ? false : wasLoading_;
        --s_.exchanges_;
    }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    OrvanSession& s_;
    Ends ends_;
    bool wasLoading_;
    bool timerWasActive_;
};

// Marks a whole-image write or a restart: closing the window waits for it,
// as a half-written image or a mouse left in reset would stay that way.
class OrvanSession::RestartScope {
public:
    explicit RestartScope(OrvanSession& s) : s_(s) { ++s_.restarts_; }
    ~RestartScope() {
        // Only the last of nested restart scopes can report the close, and only if deferClose
        // asked for one while it ran. The pending flag is cleared first, so the report is made
        // once.
        if (--s_.restarts_ == 0 && s_.closePending_) {
            s_.closePending_ = false;
            // After the sequence's own call stack has unwound.
            QMetaObject::invokeMethod(
                &s_, [this_ = &s_] { this_->notify([](SessionObserver& o) { o.readyToClose(); }); },
                Qt::QueuedConnection);
        }
    }
    RestartScope(const RestartScope&) = delete;
    RestartScope& operator=(const RestartScope&) = delete;

private:
    OrvanSession& s_;
};

// hid_ keeps a copy of the pointer and link_ then moves the parameter away. This works only while
// hid_ is declared before link_, because members initialise in declaration order whatever this
// list says.
OrvanSession::OrvanSession(std::shared_ptr<platform::HidSystem> hid, platform::Clock& clock,
                           int devTimerIntervalMs)
    : clock_(clock), hid_(hid), link_(std::move(hid), linkHost_, kProbes, &clock), device_(link_) {
    devTimer_.setObjectName(QStringLiteral("DevTimer"));
    devTimer_.setInterval(devTimerIntervalMs);
    connect(&devTimer_, &QTimer::timeout, this, &OrvanSession::DevTimerTimer);
    // The exchange asks for the memory kind through the lambda at each call, so it follows
    // whatever connection_ holds at that moment. detectedI2c answers false while connection_ is
    // still null here.
    exchange_ = std::make_unique<ImageExchange>(device_, image_, [this] { return detectedI2c(); });
    NotificationReader::Hooks hooks;
    // Queued on the session's thread; the reader waits for the task itself.
    hooks.postToWindow = [this](std::function<void()> task) {
        QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
    };
    hooks.refreshCurrentDpi = [this] { RefreshCurrentDPIStatus(); };
    hooks.refreshCurrentProfile = [this] { RefreshCurrentProfileStatus(); };
    reader_ = std::make_unique<NotificationReader>(link_, clock_, statusRefresh_, std::move(hooks));
    // A connection with the default configuration, used until configure replaces it with one built
    // from the first default image.
    connection_ =
        std::make_unique<Connection>(device_, clock_, asConnectionHost(), ConnectionConfig{});
    // Names stay empty until a program gives its language texts.
    assignment_.context().texts = [](std::string_view) { return std::u16string(); };
}

OrvanSession::~OrvanSession() {
    close();
}

void OrvanSession::setHost(SessionHost* host) {
    // A null host falls back to quietHost_, so host_ is not null after this call.
    host_ = host != nullptr ? host : &quietHost_;
}

void OrvanSession::addObserver(SessionObserver* observer) {
    observers_.push_back(observer);
}

void OrvanSession::removeObserver(SessionObserver* observer) {
    // Removes every copy of the pointer, so an observer added twice goes in one call.
    std::erase(observers_, observer);
}

void OrvanSession::configure(const DefaultImages& defaults, uint8_t revManuId, uint8_t revProId) {
    defaults_ = defaults;
    connection_ = std::make_unique<Connection>(
        device_, clock_, asConnectionHost(),
        ConnectionConfig::fromDefaultImage(defaults_[0], revManuId, revProId));
}

void OrvanSession::DevTimerTimer() {
    // A tick queued before a sequence stopped the timer must not probe in
    // the middle of its transfers.
    if (exchanges_ > 0 || restarts_ > 0) return;
    connection_->DevTimerTimer();
    refreshAccess();
}

std::vector<std::string> OrvanSession::InaccessibleMice() const {
    std::vector<std::string> paths;
    for (const auto& ids : connection_->DeviceIdList()) {
        // Entries with a zero vendor or product id are skipped rather than asked for.
        if (ids.vendorId == 0 || ids.productId == 0) continue;
        for (std::string& p : hid_->inaccessible(static_cast<uint16_t>(ids.vendorId),
                                                 static_cast<uint16_t>(ids.productId)))
            paths.push_back(std::move(p));
    }
    return paths;
}

void OrvanSession::refreshAccess() {
    // Only asked while no mouse is connected: a connected one is in reach.
    const bool blocked = !connectionUsable() && !InaccessibleMice().empty();
    // Observers hear only a change, not every tick.
    if (blocked == accessBlocked_) return;
    accessBlocked_ = blocked;
    notify([blocked](SessionObserver& o) { o.accessBlocked(blocked); });
}

// True while a write or restart holds a RestartScope; the caller then waits for readyToClose,
// which the last scope posts when it ends.
bool OrvanSession::deferClose() {
    if (restarts_ == 0) return false;
    closePending_ = true;
    return true;
}

void OrvanSession::writeFailed() {
    host_->showMessageId("Str820");
    // What the mouse holds is unknown now: the next read shows it.
    connection_->LoseMouse();
}

void OrvanSession::runWrite(const std::function<bool()>& write) {
    // Without a mouse nothing is sent, which is not a failure to report.
    const bool connected = connectionUsable();
    bool ok = false;
    {
        ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
        ok = write();
    }
    // writeFailed runs after the scope has closed, with the pages unblocked and the timer as it
    // was before.
    if (!ok && connected) writeFailed();
}

void OrvanSession::close() {
    // The timer stops first, so no tick probes while the reader stops and the handles are dropped.
    devTimer_.stop();
    if (reader_) reader_->stop();
    link_.InvalidateHandles();
}

bool OrvanSession::detectedI2c() const {
    return connection_ && connection_->detectedKind() == kKindI2C;
}

bool OrvanSession::configuredI2c() const {
    return connection_ && connection_->config().configuredKind == kKindI2C;
}

void OrvanSession::refreshKeyContext() {
    // Brings the naming context up to date with the detected memory kind and the fire macro list.
    // Key-changing entry points call it first, so names use the current state.
    assignment_.context().memoryIsI2c = detectedI2c();
    assignment_.context().fireMacroList = fireMacroList_.forNaming();
}

namespace {
std::array<keys::OrvanFireKey, keys::kOrvanFireKeyCount> NamingKeys(const FireKeys& model) {
    std::array<keys::OrvanFireKey, keys::kOrvanFireKeyCount> out;
    // Key n goes to index n-1.
    for (int n = 1; n <= keys::kOrvanFireKeyCount; ++n) {
        const FireKey& k = model.key(n);
        out[static_cast<std::size_t>(n - 1)] = {k.count, k.intervalMs, k.hold};
    }
    return out;
}
}  // namespace

void OrvanSession::SettingFireKey(const std::array<FireKey, kFireKeyCount>& keys) {
    refreshKeyContext();
    for (int n = 1; n <= static_cast<int>(kFireKeyCount); ++n) {
        FireKey k = keys[static_cast<std::size_t>(n - 1)];
        // Out-of-range parameters are pulled in: a count of 0 becomes 1, and an interval of 5000
        // becomes 4094.
        k.count = std::clamp(k.count, 1, 15);
        k.intervalMs = std::clamp(k.intervalMs, 1, 4094);
        fireKeys_.setKey(n, k);
    }
    fireKeys_.StoreToImage(image_.data);
    // Buttons are found by the names the old parameters gave them.
    assignment_.RecodeFireKeys(NamingKeys(fireKeys_));
    notify([](SessionObserver& o) { o.keyCodesChanged(); });
    // While loading, only the image and the buttons change; nothing is written.
    if (!loading_) WriteProfilesAndReserve();
}

void OrvanSession::RefreshFireKey() {
    // The key set is the low nibble of the selector, clamped to 0..2. A byte 0x23 gives 3, which
    // is read as key set 2.
    const int keySet = std::clamp(image_.data[field::ProfileSelect] & 0x0F, 0, 2);
    const auto seen = assignment_.FireKeysOfKeySet(keySet);
    for (int n = 1; n <= static_cast<int>(kFireKeyCount); ++n) {
        FireKey k = fireKeys_.key(n);
        // A key used in this key set takes the parameters its buttons carry. A key not used keeps
        // its count and interval but loses hold. setKey runs only for a real change.
        if (const auto& s = seen[static_cast<std::size_t>(n - 1)]) {
            k = FireKey{s->count, s->intervalMs, s->hold};
        } else {
            k.hold = false;
        }
        if (!(k == fireKeys_.key(n))) fireKeys_.setKey(n, k);
    }
    assignment_.context().fireKeys = NamingKeys(fireKeys_);
}

bool OrvanSession::RefreshProfileParameter() {
    // Without a usable connection nothing is read and false is returned.
    if (!connectionUsable()) return false;
    ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
    return exchange_->RefreshProfileParameter();
}

void OrvanSession::WriteFirePreset() {
    // The block holds all names first, then all steps, and stepsStart is where the steps begin
    // relative to the block. Macro k's name therefore goes to k * kFireMacroNameSize and its steps
    // to stepsStart + k * kFireMacroStepsSize.
    const std::size_t stepsStart = region::FireMacroSteps.offset - region::FireMacroBlock.offset;
    for (std::size_t k = 0; k < kFireMacroCount; ++k) {
        std::copy(image_.fireMacroNames[k].begin(), image_.fireMacroNames[k].end(),
                  image_.fireMacros.begin() + static_cast<std::ptrdiff_t>(k * kFireMacroNameSize));
        std::copy(image_.fireMacroSteps[k].begin(), image_.fireMacroSteps[k].end(),
                  image_.fireMacros.begin() +
                      static_cast<std::ptrdiff_t>(stepsStart + k * kFireMacroStepsSize));
    }
    // While loading, the block is rebuilt in memory but not sent.
    if (loading_) return;
    runWrite([this] { return exchange_->WriteFirePreset(); });
}

DefaultsContext OrvanSession::defaultsContext() const {
    DefaultsContext context;
    leds_.Fill(context);
    context.memoryKindI2c = detectedI2c();
    return context;
}

void OrvanSession::distributed(ImageEvent event, bool workingReplaced) {
    refreshKeyContext();
    // The fire keys first: the buttons are named after them.
    fireKeys_.LoadFromImage(image_.data);
    assignment_.context().fireKeys = NamingKeys(fireKeys_);
    // The macro list is unpacked before the assignment loads, so the assignment loads with the
    // current macro entries in its context. A mouse of another kind gets an empty list, and its
    // area bytes stay in the image.
    deviceMacros_.Unpack(image_.macroArea, detectedI2c());
    deviceMacrosChanged();
    assignment_.LoadFromImage();
    assignment_.RefreshFireFun();
    // RefreshFireKey runs after the assignment has loaded, because it reads the fire key
    // parameters back from the buttons of the current key set.
    RefreshFireKey();
    profile_.LoadFromImage(image_.data);
    leds_.ShowFrom(image_.data[field::LedMode]);
    dpi_.LoadFromImage(image_.data);
    notify([&](SessionObserver& o) { o.imageDistributed(event, workingReplaced); });
}

void OrvanSession::startNotificationReader() {
    if (reader_ && !reader_->running()) reader_->start();
}

// --- Sequences

bool OrvanSession::ReadImage() {
    // ok starts true. A mouse of another kind is not read, yet the models are still filled from
    // the image as it is and the reader is started.
    bool ok = true;
    {
        ExchangeScope scope(*this, ExchangeScope::Ends::Idle);
        host_->showBusy();
        if (detectedI2c()) {
            DistributeHooks hooks;
            hooks.showPatchCheck = [this](uint16_t check) {
                notify([check](SessionObserver& o) { o.patchCheckRead(check); });
            };
            // One lost transfer may be a glitch; a second means the mouse is
            // not answering. Either way DataBuf keeps the user's sections.
            ok = exchange_->ReadImage(defaultsContext(), hooks).has_value() ||
                 exchange_->ReadImage(defaultsContext(), hooks).has_value();
        }
        if (ok) distributed(ImageEvent::ReadFromMouse, false);
        host_->hideBusy();
    }
    if (!ok) {
        // LoseMouse runs only after the Idle scope has ended.
        connection_->LoseMouse();
        return false;
    }
    startNotificationReader();
    return true;
}

void OrvanSession::ShowDefaultImage() {
    // loading_ is set directly, without a scope, to keep the settings handlers quiet while the
    // models are filled. The working image is replaced only when the configured kind is I2C.
    loading_ = true;
    const bool replaced = configuredI2c();
    if (replaced) {
        image_.working = defaults_[0];
        DistributeImage(image_, defaultsContext());
    }
    distributed(ImageEvent::NoDevice, replaced);
    loading_ = false;
}

void OrvanSession::RestoreDefaultImage(int n) {
    // n picks defaults_[n-1]. The loading flag, blocked pages and stopped timer are left in place
    // for the read after the restart: ReadImage's Idle scope unblocks the pages, starts the timer
    // and clears loading_.
    if (n < 1 || n > 3) return;
    loading_ = true;
    host_->closeMenus();
    stopDetectionTimer();
    host_->setPagesBlocked(true);
    host_->showBusy();
    const bool i2c = detectedI2c();
    if (i2c) {
        image_.working = defaults_[static_cast<std::size_t>(n - 1)];
        DistributeImage(image_, defaultsContext());
    }
    distributed(ImageEvent::Defaults, i2c);
    writeWholeAndRestart(i2c);
}

void OrvanSession::writeWholeAndRestart(bool write) {
    RestartScope restart(*this);
    // With write false nothing is sent and written stays true. The mouse is restarted whether or
    // not the write succeeded, and the message follows the restart.
    const bool written = !write || exchange_->WriteWholeImage();
    // The read after the restart shows what the mouse now holds.
    connection_->RestartAndReconnect();
    if (!written) host_->showMessageId("Str820");
}

void OrvanSession::RestoreBuiltInDefaults() {
    stopDetectionTimer();
    loading_ = true;
    host_->closeMenus();
    host_->setEngineeringButtonsEnabled(false);
    host_->showBusy();

    keyTexts_.Clear();
    // The mouse then holds no macros; the lists show that at once.
    if (detectedI2c()) image_.macroArea.fill(0);
    const DefaultsContext context = defaultsContext();
    // Every section of DataBuf is rebuilt from the context before distributing, so the models show
    // the built-in values even when nothing is written.
    BuildVendorDefault(image_.data, context);
    BuildUserDefault(image_.data, context);
    for (int p = 0; p < 3; ++p) BuildProfileDefault(image_.data, p);
    BuildReserveDefault(image_.data, context);
    distributed(ImageEvent::Defaults, false);
    if (detectedI2c()) {
        // The fire macros are rebuilt both as separate names and steps and as the packed block;
        // then the whole image is assembled for the write.
        BuildFireMacroDefaults(image_.fireMacroNames, image_.fireMacroSteps);
        BuildFireMacroDefaults(image_.fireMacros);
        AssembleImage(image_);
    }
    RestartScope restart(*this);
    const bool written = !detectedI2c() || exchange_->WriteWholeImage();
    // The engineering buttons come back before the restart waits.
    host_->setEngineeringButtonsEnabled(true);
    connection_->RestartAndReconnect();
    if (!written) host_->showMessageId("Str820");
}

BinFileResult OrvanSession::SaveBin(const std::string& path) {
    // A refused mouse or a failed read has no image to save, and the chosen
    // file may be the user's only good backup.
    if (!detectedI2c() || !ReadImage()) {
        host_->showMessageId("Str821");
        BinFileResult refused;
        refused.path = path;
        return refused;
    }
    return SaveBinFile(path, image_.working);
}

BinFileResult OrvanSession::LoadBin(const std::string& path) {
    loading_ = true;
    // A mouse of another kind skips the file and re-applies the working image as it is, still
    // reporting success. A file that fails to load leaves the mouse and the models untouched and
    // returns the file's own result.
    if (detectedI2c()) {
        const BinFileResult result = LoadBinFile(path, image_.working);
        if (!result.ok) {
            loading_ = false;
            return result;
        }
    }
    ApplyWorkingImage();
    loading_ = false;
    BinFileResult done;
    done.ok = true;
    done.path = path;
    return done;
}

// Leaves the pages blocked, the timer stopped and the busy view up for the read after the restart,
// as RestoreDefaultImage does.
void OrvanSession::ApplyWorkingImage() {
    host_->closeMenus();
    stopDetectionTimer();
    host_->setPagesBlocked(true);
    const bool i2c = detectedI2c();
    if (i2c) DistributeImage(image_, defaultsContext());
    distributed(ImageEvent::FromFile, false);
    host_->showBusy();
    writeWholeAndRestart(i2c);
}

// --- The mouse's macros

void OrvanSession::deviceMacrosChanged() {
    // The packed form is what goes to the mouse and into a saved image. A
    // mouse of another memory kind shows no macros but keeps its bytes.
    if (detectedI2c()) {
        // The packed area goes both into the macro buffer and to its offset in the working image,
        // so the two stay identical.
        image_.macroArea = deviceMacros_.area();
        std::copy(
            image_.macroArea.begin(), image_.macroArea.end(),
            image_.working.begin() + static_cast<std::ptrdiff_t>(region::DeviceMacroArea.offset));
    }
    // The key names see the entries for either memory kind.
    assignment_.context().deviceMacros = deviceMacros_.entries();
    notify([](SessionObserver& o) { o.deviceMacrosChanged(); });
}

void OrvanSession::unpackDeviceMacros() {
    deviceMacros_.Unpack(image_.macroArea, detectedI2c());
    deviceMacrosChanged();
    // Button names are refreshed only after the context carries the new entries.
    assignment_.RefreshButtonNames();
}

void OrvanSession::RefreshMacroAddr() {
    // s takes 0 and 1, and b runs over each button. A matching name stores the code 10, then the
    // address's high and low byte, then 00, so a macro at 0x0230 (512 + 48) becomes "10023000". If
    // two macros share a name, the later slot's address is the one stored.
    for (int s = 0; s < 2; ++s) {
        for (int b = 1; b <= kButtonCount; ++b) {
            // Only a button that plays a macro: a key function whose name a
            // macro happens to share keeps its code.
            const auto c = keys::ParseFunctionCode(assignment_.code(s, b));
            if (!c || !c->is(keys::FunctionType::DeviceMacro)) continue;
            const std::u16string shown = assignment_.name(s, b);
            if (shown.empty()) continue;
            for (const keys::DeviceMacroEntry& m : deviceMacros_.entries()) {
                if (m.name != shown) continue;
                assignment_.StoreCode(
                    s, b,
                    "10" + keys::HexByte(static_cast<std::uint8_t>(m.address >> 8)) +
                        keys::HexByte(static_cast<std::uint8_t>(m.address & 0xFF)) + "00");
            }
        }
    }
}

void OrvanSession::writeDeviceMacros() {
    // Works as runWrite does, with the busy view shown around the write of the key tables and the
    // macro area.
    const bool connected = connectionUsable();
    bool ok = false;
    {
        ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
        host_->showBusy();
        ok = exchange_->WriteKeyTablesAndMacroArea();
        host_->hideBusy();
    }
    if (!ok && connected) writeFailed();
}

void OrvanSession::SaveDeviceMacros() {
    // Buttons are re-pointed before the tables are written, so the written codes match the packed
    // addresses.
    refreshKeyContext();
    RefreshMacroAddr();
    writeDeviceMacros();
}

DeviceMacroAdd OrvanSession::AddDeviceMacro(int slot) {
    refreshKeyContext();
    // slot indexes the macro library, not the mouse's list.
    if (slot < 0 || slot >= macroLibrary_.count()) return DeviceMacroAdd::Refused;
    const DeviceMacroAdd result =
        deviceMacros_.Add(macroLibrary_.descriptor(slot), macroLibrary_.body(slot), detectedI2c());
    switch (result) {
        case DeviceMacroAdd::NameExists:
            host_->showMessageId("Str106");
            return result;
        case DeviceMacroAdd::Refused:
            return result;
        // On TooLong, Add has already unpacked the saved area back into its slots, so this
        // republishes the list as it was before.
        case DeviceMacroAdd::TooLong:
            deviceMacrosChanged();
            host_->showMessageId("Str103");
            return result;
        case DeviceMacroAdd::Added:
            break;
    }
    // The names the buttons show still belong to the addresses before.
    RefreshMacroAddr();
    // The context gets the new entries only after RefreshMacroAddr has matched names, and before
    // the names are refreshed, so labels follow the new addresses.
    assignment_.context().deviceMacros = deviceMacros_.entries();
    assignment_.RefreshButtonNames();
    deviceMacrosChanged();
    writeDeviceMacros();
    return result;
}

bool OrvanSession::DeleteDeviceMacro(int k) {
    refreshKeyContext();
    if (!detectedI2c() || k < 0 || k >= deviceMacros_.count()) return false;
    // The key parameters are taken before the removal, so the buttons can be matched against the
    // old addresses and moved to the new entries afterwards.
    const KeysParameters kept = assignment_.InitKeysParameters();
    deviceMacros_.Remove(k);
    assignment_.RefreshKeysParameters(kept, deviceMacros_.entries());
    assignment_.RefreshButtonNames();
    // Told once the buttons point at the new addresses, so labels follow.
    deviceMacrosChanged();
    // While loading, the change stays in memory.
    if (!loading_) writeDeviceMacros();
    return true;
}

std::optional<uint8_t> OrvanSession::ReadXData(uint16_t address) {
    // Direct reads and writes are refused during any sequence.
    if (loading_) return std::nullopt;
    return device_.TryReadXData(address);
}

bool OrvanSession::WriteXData(uint16_t address, uint8_t value) {
    if (loading_) return false;
    return device_.WriteXData(address, value);
}

bool OrvanSession::WriteManufacturerCodes(uint8_t manufacturer, uint8_t product) {
    if (loading_) return false;
    // The ids go into DataBuf even for a mouse of another kind, which then gets no write and a
    // false result.
    image_.data[field::ManufacturerId] = manufacturer;
    image_.data[field::ProductIdByte] = product;
    if (!detectedI2c()) return false;
    // DataBuf's block, not the one read at connection: fire keys changed
    // since then must not be written back to their old values.
    const std::span<const Byte> block(&image_.data.bytes[region::Reserve.offset],
                                      region::Reserve.length);
    bool ok = false;
    {
        ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
        ok = device_.WriteDeviceMemory(static_cast<uint16_t>(region::Reserve.offset), block);
        host_->hideBusy();
    }
    return ok;
}

void OrvanSession::ImportFireMacros(std::span<const Byte> file) {
    if (loading_) return;
    // The file is copied into a zeroed buffer of names plus steps, so a shorter file leaves the
    // rest zero and a longer one is cut. Names come first: macro 1's name is at kFireMacroNameSize
    // and its steps at FireMacroNames.length + kFireMacroStepsSize.
    std::array<Byte, region::FireMacroNames.length + region::FireMacroSteps.length> bytes{};
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    for (std::size_t k = 0; k < kFireMacroCount; ++k) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(k * kFireMacroNameSize),
                    kFireMacroNameSize, image_.fireMacroNames[k].begin());
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(region::FireMacroNames.length +
                                                                k * kFireMacroStepsSize),
                    kFireMacroStepsSize, image_.fireMacroSteps[k].begin());
    }
    std::copy(bytes.begin(), bytes.end(), image_.fireMacros.begin());
    // A mouse of another kind keeps the imported macros in memory only.
    if (!detectedI2c()) return;
    const bool connected = connectionUsable();
    bool ok = false;
    {
        ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
        ok = device_.WriteDeviceMemory(static_cast<uint16_t>(region::FireMacroBlock.offset),
                                       image_.fireMacros);
        host_->hideBusy();
    }
    if (!ok && connected) writeFailed();
}

void OrvanSession::ImportDeviceMacroArea(std::span<const Byte> area) {
    refreshKeyContext();
    if (!detectedI2c()) return;
    // Short input is padded with zeros; longer input is cut to the area's size.
    DeviceMacroAreaBuf bytes{};
    std::copy_n(area.begin(), std::min(area.size(), bytes.size()), bytes.begin());
    image_.macroArea = bytes;
    // Unpacking and repacking means the packed list is what gets sent: records past the end of the
    // list or after a stray byte become zeros.
    unpackDeviceMacros();
    const bool connected = connectionUsable();
    bool ok = false;
    {
        ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
        host_->showBusy();
        const std::span<const Byte> packed(image_.macroArea);
        constexpr std::size_t half = region::DeviceMacroArea.length / 2;
        // The area goes out in two halves, and the second is sent only if the first write
        // succeeded.
        ok = device_.WriteDeviceMemory(region::DeviceMacroArea.offset, packed.first(half)) &&
             device_.WriteDeviceMemory(region::DeviceMacroArea.offset + half, packed.subspan(half));
        host_->hideBusy();
    }
    if (!ok && connected) writeFailed();
}

// These writers differ only in which sections the exchange sends.
void OrvanSession::WriteProfiles() {
    runWrite([this] { return exchange_->WriteProfiles(); });
}

void OrvanSession::WriteProfilesAndReserve() {
    runWrite([this] { return exchange_->WriteProfilesAndReserve(); });
}

void OrvanSession::WriteVendorSection() {
    runWrite([this] { return exchange_->WriteVendorSection(); });
}

void OrvanSession::WriteUserSection() {
    runWrite([this] { return exchange_->WriteUserSection(); });
}

void OrvanSession::WriteWholeImage() {
    // The read after the restart starts the timer, unblocks the pages and
    // clears the loading flag again.
    loading_ = true;
    stopDetectionTimer();
    host_->setPagesBlocked(true);
    host_->showBusy();
    writeWholeAndRestart(true);
}

bool OrvanSession::StoreSetting(const Setting& s) {
    // A setting that reaches past DataBuf is refused; otherwise its current bytes are stored.
    if (s.offset + s.length > image_.data.bytes.size()) return false;
    return StoreSetting(s, std::span<const Byte>(image_.data.bytes).subspan(s.offset, s.length));
}

bool OrvanSession::StoreSetting(const Setting& s, std::span<const Byte> bytes) {
    if (loading_ || !detectedI2c() || bytes.size() != s.length) return false;
    // A setting belongs to the Vendor section if it starts before that section's end, and
    // otherwise to User. It must end before the section's check byte.
    const ImageRegion section = s.offset < region::Vendor.end() ? region::Vendor : region::User;
    if (s.offset + s.length > section.checkOffset()) return false;
    auto& working = image_.working;
    const auto body = std::span<const Byte>(working).subspan(section.offset, section.length);
    // A section whose check already fails is left alone. body views working, so the check computed
    // after the copy covers the bytes just stored.
    if (!SectionCheckPasses(body)) return false;
    for (std::size_t i = 0; i < s.length; ++i) working[s.offset + i] = bytes[i];
    const Byte check = SectionCheckByte(body.first(section.length - 1));
    working[section.checkOffset()] = check;
    // The scope opens only after the working copy is updated, around the two transfers, and ends
    // when the function returns.
    ExchangeScope scope(*this, ExchangeScope::Ends::AsBefore);
    // The check byte follows only the bytes it covers.
    return device_.WriteDeviceMemory(static_cast<uint16_t>(s.offset),
                                     std::span<const Byte>(working).subspan(s.offset, s.length)) &&
           device_.WriteDeviceMemory(static_cast<uint16_t>(section.checkOffset()),
                                     std::span<const Byte>(&working[section.checkOffset()], 1));
}

void OrvanSession::RestartMouse() {
    // Unlike the write sequences, this blocks no pages and leaves loading_ as it is; it only stops
    // the timer for the restart.
    RestartScope restart(*this);
    stopDetectionTimer();
    host_->showBusy();
    connection_->RestartAndReconnect();
}

PatchFileResult OrvanSession::LoadPatchFile(const std::string& path) {
    // A mouse of another kind reports a successful load without reading the file.
    if (!detectedI2c()) return PatchFileResult{true, 0};
    return orvan::LoadPatchFile(path, image_.patchHeader, image_.patchCode);
}

PatchUpdate OrvanSession::WritePatchCode() {
    return writePatchAndRestart(nullptr);
}

PatchUpdate OrvanSession::LoadAndWritePatchCode(const std::string& path) {
    // The check runs before the menus close, so a refused update leaves them open.
    if (patchWriting_ || !connectionUsable()) return PatchUpdate::NotStarted;
    host_->closeMenus();
    return writePatchAndRestart(&path);
}

PatchUpdate OrvanSession::writePatchAndRestart(const std::string* path) {
    // The waits of the restart let clicks through: one update at a time.
    if (patchWriting_ || !connectionUsable()) return PatchUpdate::NotStarted;
    patchWriting_ = true;
    // No ExchangeScope is held here, so every exit undoes the flags, pages and timer by hand.
    // patchWriting_ is set before the restart waits can let another click in.
    RestartScope restart(*this);
    loading_ = true;
    stopDetectionTimer();
    host_->setPagesBlocked(true);
    host_->showBusy();
    if (detectedI2c()) {
        if (path != nullptr && !LoadPatchFile(*path).ok) {
            // Nothing was sent: the mouse keeps its patch and its connection.
            host_->hideBusy();
            host_->setPagesBlocked(false);
            startDetectionTimer();
            loading_ = false;
            patchWriting_ = false;
            return PatchUpdate::Unreadable;
        }
        // Header and code pass through CheckEEPatchCodeSection before being written, header first.
        CheckEEPatchCodeSection(image_.patchHeader, image_.patchCode);
        device_.WriteDeviceMemory(static_cast<uint16_t>(region::PatchHeader.offset),
                                  image_.patchHeader);
        device_.WriteDeviceMemory(static_cast<uint16_t>(region::PatchCode.offset),
                                  image_.patchCode);
    }
    connection_->RestartAndReconnect();
    // Whether the mouse came back is checked after reconnecting, and the pages are unblocked only
    // then.
    const bool back = connectionUsable();
    // The read after the restart ends the sequence only with the I2C kind;
    // otherwise it ends here. A mouse that stayed away leaves the pages to
    // the no-device view.
    host_->hideBusy();
    if (back) host_->setPagesBlocked(false);
    startDetectionTimer();
    loading_ = false;
    patchWriting_ = false;
    return back ? PatchUpdate::Reconnected : PatchUpdate::MouseNotBack;
}

void OrvanSession::SwitchKeySet(int k, bool gunSet) {
    if (k < 1 || k > 3) return;
    int colour = profile_.colourItem();
    // The colour nibble is fixed for the fixed colour item or a gun set; otherwise it is taken
    // from the colour. The key set byte is nibble * 16 + (k - 1), so nibble 3 and key set 2 send
    // 0x31. A gun set shifts the effect item by 4.
    const uint8_t nibble =
        colour == kFixedColourItem || gunSet ? kFixedColourNibble : KeySetColourNibble(colour);
    live_.set(setting::ButtonEffect,
              static_cast<uint8_t>(profile_.effectItem() + (gunSet ? 4 : 0)));
    live_.set(setting::SwitchParam1, k == 2 ? uint8_t{0x0F} : uint8_t{0x00});
    live_.set(setting::SwitchParam2, 0x00);
    live_.set(setting::SwitchParam3, k == 2 ? uint8_t{0x20} : uint8_t{0x00});
    live_.set(setting::KeySet, static_cast<uint8_t>(nibble * 16 + (k - 1)));
    // The working image and liveKeySet_ change even when the live writes are refused while
    // loading.
    image_.working[field::ProfileSelect] = kKeySetByte[k - 1];
    liveKeySet_ = k - 1;
}

int OrvanSession::currentKeySet() const {
    // The set last seen live wins. Otherwise the working image's low nibble is used, and 3..15
    // give -1.
    if (liveKeySet_ >= 0) return liveKeySet_;
    const int k = image_.working[field::ProfileSelect] & 0x0F;
    return k <= 2 ? k : -1;
}

void OrvanSession::RefreshCurrentProfileStatus() {
    if (PostponeWhileLoading(loading_, profileRefreshPending_, this,
                             [this] { RefreshCurrentProfileStatus(); }))
        return;
    // statusRefresh_ stays true only across the read and the notification.
    statusRefresh_ = true;
    int k = -1;
    if (detectedI2c()) {
        // byte starts at 0xFF, so a read that leaves it untouched gives nibble 15 and changes
        // nothing; only 0..2 update the key set.
        uint8_t byte = 0xFF;
        device_.ReadDeviceMemory(field::ProfileSelect, std::span(&byte, 1), false);
        k = byte & 0x0F;
    }
    if (k >= 0 && k <= 2) {
        liveKeySet_ = k;
        notify([k](SessionObserver& o) { o.keySetChanged(k); });
    }
    statusRefresh_ = false;
}

void OrvanSession::RefreshCurrentDPIStatus() {
    if (PostponeWhileLoading(loading_, dpiRefreshPending_, this,
                             [this] { RefreshCurrentDPIStatus(); }))
        return;
    statusRefresh_ = true;
    if (detectedI2c()) {
        uint8_t level = 0xFF;
        device_.ReadDeviceMemory(field::CurrentCpi, std::span(&level, 1), false);
        // Levels 0..7 are shown as 1..8, and the 0xFF start value is ignored.
        if (level <= 7) {
            dpi_.moveTo(level + 1);
            notify([level](SessionObserver& o) { o.dpiLevelChanged(level + 1); });
        }
    }
    statusRefresh_ = false;
}

// --- ConnectionHost

void OrvanSession::stopDetectionTimer() {
    devTimer_.stop();
}

void OrvanSession::startDetectionTimer() {
    // The timer is started only when idle, because QTimer::start on an active timer restarts its
    // countdown and would delay the next tick.
    if (!devTimer_.isActive()) devTimer_.start();
}

void OrvanSession::processPendingEvents() {
    host_->processPendingEvents();
}

void OrvanSession::showMouseLost() {
    notify([](SessionObserver& o) { o.mouseLost(); });
    // The type and rate are unknown until the next image.
    leds_.Forget();
    dpi_.forgetReportRate();
}

void OrvanSession::showFlashConfigurationError() {
    host_->showMessageId("Str102");
    notify([](SessionObserver& o) { o.identityRefused(); });
}

void OrvanSession::showReadIds(uint8_t manufacturerId, uint8_t productId) {
    notify([=](SessionObserver& o) { o.idsRead(manufacturerId, productId); });
}

void OrvanSession::showIdsRejected() {
    host_->showIdsRejected();
}

void OrvanSession::readImage() {
    // Opened anew (plugged in or restarted): the mouse runs what its memory holds.
    liveKeySet_ = -1;
    ReadImage();
}

}  // namespace orvan
