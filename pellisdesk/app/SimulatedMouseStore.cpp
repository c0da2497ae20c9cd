/*
 * Keeps one simulated Pellis mouse in a simulated HID system and mirrors its memory into a file.
 * The constructor builds the memory from the stored file or the given defaults, creates the mouse
 * through plugPellisMouse and starts a one-second timer that calls save(); the destructor saves
 * once more. memory() assembles the file layout from the live mouse. saved_ both suppresses
 * unchanged writes and carries the macro area while an EEPROM mouse is in use. Kind and variant
 * changes go to wanted_ and reach the mouse only through remake(), at once when unplugged or at
 * the next plug.
 */
#include "pellisdesk/app/SimulatedMouseStore.h"

#include <QFile>
#include <algorithm>

#include "common/shell/simulate/Simulate.h"

namespace pellisdesk {

namespace {

using Mouse = sim::PellisMouse;

}  // namespace

SimulatedMouseStore::SimulatedMouseStore(platform::SimulatedHidSystem& system,
                                         std::vector<uint8_t> defaults, QString file)
    : system_(system), file_(std::move(file)), options_(Mouse::FlashOptions()), wanted_(options_) {
    // An empty path means the default file name, resolved by shell::SimulatedMouseFile.
    if (file_.isEmpty()) file_ = shell::SimulatedMouseFile("simulated-pellis-mouse.bin");
    std::vector<uint8_t> data = std::move(defaults);
    // A file of another size is not ours: start again from the default data.
    if (auto stored = shell::ReadStoredMemory(file_, Mouse::kDataSize)) data = std::move(*stored);
    // Defaults shorter than kDataSize are padded with 0xFF, and longer ones are cut.
    data.resize(Mouse::kDataSize, 0xFF);
    mouse_ = sim::plugPellisMouse(system_, data, options_);
    // saved_ starts equal to the memory just built, so the first tick writes only when the file
    // does not exist yet.
    saved_ = memory();
    // The mouse changes on the window's writes; keep the file close behind.
    saveTimer_.setInterval(1000);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { save(); });
    saveTimer_.start();
}

// Catches changes made since the last timer tick.
SimulatedMouseStore::~SimulatedMouseStore() {
    save();
}

std::vector<uint8_t> SimulatedMouseStore::memory() const {
    std::vector<uint8_t> data = mouse_->parameterBlock();
    // The parameter block is brought to exactly kBlockSize, so the areas after it land at fixed
    // offsets.
    data.resize(Mouse::kBlockSize, 0xFF);
    if (options_.kind == Mouse::Kind::Flash) {
        // A flash mouse supplies the name table (1024 bytes) and the macro area (32 KiB) from its
        // own memory.
        const auto names = mouse_->flash(Mouse::kNameTableAddress, 1024);
        const auto macros = mouse_->flash(Mouse::kMacroAddress, 32 * 1024);
        data.insert(data.end(), names.begin(), names.end());
        data.insert(data.end(), macros.begin(), macros.end());
    } else if (saved_.size() == Mouse::kDataSize) {
        // The EEPROM kind has no macro area: what the flash mouse held stays.
        data.insert(data.end(), saved_.begin() + Mouse::kBlockSize, saved_.end());
    }
    // Pads the EEPROM case when saved_ holds no full image, and cuts any excess.
    data.resize(Mouse::kDataSize, 0xFF);
    return data;
}

bool SimulatedMouseStore::save() {
    std::vector<uint8_t> data = memory();
    // An unchanged memory is written only if the file has gone missing.
    if (data == saved_ && QFile::exists(file_)) return true;
    // On a failed write saved_ is kept, so the next tick tries again.
    if (!shell::WriteStoredMemory(file_, data)) return false;
    saved_ = std::move(data);
    return true;
}

bool SimulatedMouseStore::plugged() const {
    return system_.isPlugged(mouse_.get());
}

void SimulatedMouseStore::setPlugged(bool on) {
    if (on == plugged()) return;
    if (on) {
        // A new mouse is built only when the wanted options differ; otherwise the existing one is
        // plugged back in.
        if (wanted_.kind != options_.kind || wanted_.variantCode != options_.variantCode) remake();
        system_.plug(mouse_);
    } else {
        system_.unplug(mouse_.get());
    }
}

void SimulatedMouseStore::remake() {
    const std::vector<uint8_t> data = memory();
    // saved_ is refreshed first, so an EEPROM mouse built from here still reports the macro area
    // the flash mouse held.
    saved_ = data;
    options_ = wanted_;
    mouse_ = std::make_shared<Mouse>(system_, data, options_);
}

void SimulatedMouseStore::setKind(Mouse::Kind kind) {
    if (kind == wanted_.kind) return;
    wanted_ = kind == Mouse::Kind::Flash ? Mouse::FlashOptions(wanted_.variantCode)
                                         : Mouse::EepromOptions(wanted_.variantCode);
    // While plugged, the change waits in wanted_ until setPlugged(true).
    if (!plugged()) remake();
}

void SimulatedMouseStore::setVariantCode(uint8_t code) {
    if (code == wanted_.variantCode) return;
    wanted_.variantCode = code;
    if (!plugged()) remake();
}

}  // namespace pellisdesk
