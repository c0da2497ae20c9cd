/*
 * Stands between the window and the device code. The window's sequence calls go to the parameter
 * exchange, and detection ticks go to the connection. The callbacks that the exchange and
 * connection make to their host come back to the window host and to the registered observers. The
 * session is itself the PellisHost given to both of them and the DeviceHost given to the link.
 * Until configure succeeds, sequences answer NoConnection and ticks do nothing.
 */
#include "pellisdesk/session/PellisSession.h"

#include <algorithm>

#include "pellisdesk/device/PellisCommands.h"

namespace pellis {

// device_ is built from link_, which works only because link_ is declared before device_ in the
// class.
PellisSession::PellisSession(std::shared_ptr<platform::HidSystem> hid, platform::Clock& clock,
                             int devTimerIntervalMs)
    : clock_(clock),
      link_(std::move(hid), static_cast<device::DeviceHost&>(*this), kProbes, &clock),
      device_(link_) {
    devTimer_.setObjectName(QStringLiteral("DevTimer"));
    devTimer_.setInterval(devTimerIntervalMs);
    // Each timeout reaches the connection only after configure has created it.
    connect(&devTimer_, &QTimer::timeout, this, &PellisSession::DevTimerTimer);
}

PellisSession::~PellisSession() {
    // The timer is stopped first so no tick runs while the session is being torn down.
    devTimer_.stop();
    link_.InvalidateHandles();
}

void PellisSession::addObserver(SessionObserver* observer) {
    // A repeated add is ignored, so each observer is told once per event.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void PellisSession::removeObserver(SessionObserver* observer) {
    // Removing an observer that was never added changes nothing.
    std::erase(observers_, observer);
}

template <class F>
void PellisSession::tell(F&& f) {
    // An observer may remove itself while being told.
    const auto copy = observers_;
    // An observer removed by another one during this loop is still told this time.
    for (SessionObserver* o : copy) f(*o);
}

bool PellisSession::configure(std::span<const Byte> defaultData) {
    const auto parts = SplitPellisData(defaultData);
    // On failure the previous configuration is left untouched.
    if (!parts) return false;
    const auto identity = IdentityOfDefaults(parts->block);
    if (!identity) return false;
    // The connection holds the exchange, so it is dropped first and built last.
    connection_.reset();
    exchange_.reset();
    // The identity and defaults are stored before the two objects are built from them.
    identity_ = *identity;
    defaults_ = *parts;
    exchange_.emplace(device_, clock_, static_cast<PellisHost&>(*this), image_, defaults_,
                      identity_.variant);
    connection_.emplace(device_, clock_, static_cast<PellisHost&>(*this), *exchange_, identity_);
    return true;
}

MemoryKind PellisSession::kind() const {
    // This returns None while unconfigured or while either handle is unusable, whatever kind the
    // exchange remembers.
    return exchange_ && link_.usable() ? exchange_->kind() : MemoryKind::None;
}

void PellisSession::startDetection() {
    // A running timer is left alone, so a second call does not restart its period.
    if (!devTimer_.isActive()) devTimer_.start();
}

void PellisSession::DevTimerTimer() {
    if (connection_) connection_->DevTimerTimer();
}

void PellisSession::close() {
    devTimer_.stop();
    link_.InvalidateHandles();
    // The remembered memory kind is dropped as well.
    if (exchange_) exchange_->ForgetKind();
}

void PellisSession::ShowDefaults() {
    if (exchange_) exchange_->ShowDefaults();
}

ExchangeResult PellisSession::Btn_Read() {
    // Before configure, each sequence answers NoConnection without touching the device.
    if (!exchange_) return {Outcome::NoConnection, {}, {}};
    return exchange_->Btn_Read();
}

ExchangeResult PellisSession::DownloadParameter() {
    if (!exchange_) return {Outcome::NoConnection, {}, {}};
    return exchange_->DownloadParameter();
}

ExchangeResult PellisSession::DefaultParameter() {
    if (!exchange_) return {Outcome::NoConnection, {}, {}};
    return exchange_->DefaultParameter();
}

ExchangeResult PellisSession::SaveBin(const std::filesystem::path& chosen) {
    if (!exchange_) return {Outcome::NoConnection, {}, {}};
    return exchange_->SaveBin(chosen);
}

ExchangeResult PellisSession::LoadBin(const std::filesystem::path& path) {
    if (!exchange_) return {Outcome::NoConnection, {}, {}};
    return exchange_->LoadBin(path);
}

void PellisSession::WaitPressed() {
    if (exchange_) exchange_->WaitPressed();
}

// ---- PellisHost

void PellisSession::stopDetectionTimer() {
    devTimer_.stop();
}

void PellisSession::startDetectionTimer() {
    // This starts the timer unconditionally, unlike startDetection, which leaves a running timer
    // alone.
    devTimer_.start();
}

void PellisSession::processPendingEvents() {
    // Without a host, requests to the window are dropped and only the observers hear of events.
    if (host_) host_->processPendingEvents();
}

void PellisSession::closeMenus() {
    if (host_) host_->closeMenus();
}

void PellisSession::blockPages() {
    if (host_) host_->blockPages();
}

void PellisSession::unblockPages() {
    if (host_) host_->unblockPages();
}

void PellisSession::showBusy() {
    if (host_) host_->showBusy();
}

void PellisSession::hideBusy() {
    if (host_) host_->hideBusy();
}

void PellisSession::hideStatusLabels() {
    if (host_) host_->hideStatusLabels();
}

void PellisSession::showNoDevice() {
    // Each of the three refusals tells the observers mouseLost, even when there is no host.
    if (host_) host_->showNoDevice();
    tell([](SessionObserver& o) { o.mouseLost(); });
}

void PellisSession::showTypeError() {
    if (host_) host_->showTypeError();
    tell([](SessionObserver& o) { o.mouseLost(); });
}

void PellisSession::showIdError() {
    if (host_) host_->showIdError();
    tell([](SessionObserver& o) { o.mouseLost(); });
}

void PellisSession::showParameters(MemoryKind kind) {
    if (host_) host_->showParameters(kind);
    // The observers learn the same memory kind the host shows.
    tell([kind](SessionObserver& o) { o.parametersShown(kind); });
}

void PellisSession::refreshMacroNames() {
    if (host_) host_->refreshMacroNames();
    tell([](SessionObserver& o) { o.macrosReplaced(); });
}

void PellisSession::takeWindowValues() {
    if (host_) host_->takeWindowValues();
}

void PellisSession::applyPointerSettings() {
    if (host_) host_->applyPointerSettings();
}

}  // namespace pellis
