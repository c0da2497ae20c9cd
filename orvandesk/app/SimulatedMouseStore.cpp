/*
 * Keeps a simulated mouse plugged into the given system with its memory backed by a file: the
 * start image comes from that file when its size matches, else from the bundled resource, and a
 * one-second timer plus the destructor write changes back. The wrong-ids fault is laid over the
 * live memory but kept out of the file.
 */
#include "orvandesk/app/SimulatedMouseStore.h"

#include <QFile>

#include "common/shell/simulate/Simulate.h"
#include "orvandesk/image/ImageLayout.h"

namespace orvandesk {

SimulatedMouseStore::SimulatedMouseStore(platform::SimulatedHidSystem& system, QString file)
    : system_(system), file_(std::move(file)) {
    if (file_.isEmpty()) {
        file_ = shell::SimulatedMouseFile("simulated-orvan-mouse.bin");
    }
    const std::vector<uint8_t> image = initialImage();
    mouse_ = std::make_shared<sim::OrvanMouse>(system_, image);
    // The loaded memory counts as saved, so the timer writes nothing until the mouse changes.
    saved_ = mouse_->memory();
    system_.plug(mouse_);
    // The mouse changes on the window's writes; keep the file close behind.
    saveTimer_.setInterval(1000);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { save(); });
    saveTimer_.start();
}

SimulatedMouseStore::~SimulatedMouseStore() {
    // Puts the real id bytes back before the last save.
    setWrongIds(false);
    save();
}

std::vector<uint8_t> SimulatedMouseStore::initialImage() const {
    // A file of another size is not ours: start again from the default.
    if (auto stored = shell::ReadStoredMemory(file_, orvan::kImageSize)) return *stored;
    QFile fallback(QStringLiteral(":/res/ORVANDATA_CFG1"));
    if (fallback.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = fallback.readAll();
        return {bytes.begin(), bytes.end()};
    }
    return {};
}

bool SimulatedMouseStore::plugged() const {
    return system_.isPlugged(mouse_.get());
}

void SimulatedMouseStore::setPlugged(bool on) {
    if (on == plugged()) return;
    if (on) {
        system_.plug(mouse_);
    } else {
        system_.unplug(mouse_.get());
    }
}

void SimulatedMouseStore::setWrongIds(bool on) {
    if (on == wrongIds_) return;
    const auto memory = mouse_->memory();
    if (on) {
        // The real bytes are kept to be written back when the fault is turned off.
        realIds_[0] = memory[orvan::field::ManufacturerId];
        realIds_[1] = memory[orvan::field::ManufacturerId + 1];
        const uint8_t wrong[2] = {1, 2};
        mouse_->writeMemory(orvan::field::ManufacturerId, wrong);
    } else {
        mouse_->writeMemory(orvan::field::ManufacturerId, realIds_);
    }
    wrongIds_ = on;
}

bool SimulatedMouseStore::save() {
    std::vector<uint8_t> memory = mouse_->memory();
    if (wrongIds_) {
        // The fault is not part of the mouse's lasting memory.
        memory[orvan::field::ManufacturerId] = realIds_[0];
        memory[orvan::field::ManufacturerId + 1] = realIds_[1];
    }
    // Unchanged memory is skipped only while the file still exists, so a deleted file is written
    // again.
    if (memory == saved_ && QFile::exists(file_)) return true;
    if (!shell::WriteStoredMemory(file_, memory)) return false;
    saved_ = std::move(memory);
    return true;
}

}  // namespace orvandesk
