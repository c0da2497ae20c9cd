#pragma once
// The simulated Pellis mouse of --simulate: plugged into a simulated HID
// system, its memory (parameter block, name table and macro blocks, in the
// layout of the default data) kept in the user's data folder between runs.
// Its memory kind and layout variant can be switched: from the next plug a
// mouse of that kind answers over the same memory.

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "common/platform/hid/SimulatedHidSystem.h"
#include "sim/pellis/PellisMouse.h"

namespace pellisdesk {

class SimulatedMouseStore : public QObject {
    Q_OBJECT
public:
    // `file` empty: "simulated-pellis-mouse.bin" in the user's data folder;
    // `defaults` the program's default data, the memory of a new mouse.
    SimulatedMouseStore(platform::SimulatedHidSystem& system, std::vector<uint8_t> defaults,
                        QString file = {});
    ~SimulatedMouseStore() override;

    sim::PellisMouse& mouse() { return *mouse_; }
    const QString& file() const { return file_; }

    bool plugged() const;
    void setPlugged(bool plugged);
    sim::PellisMouse::Kind kind() const { return wanted_.kind; }
    void setKind(sim::PellisMouse::Kind kind);
    // The variant code the mouse reports (0x3A ':' or 0x1D '*').
    uint8_t variantCode() const { return wanted_.variantCode; }
    void setVariantCode(uint8_t code);

    // The memory in the default data layout (an EEPROM mouse has no macro area).
    std::vector<uint8_t> memory() const;
    // Writes the memory if it changed since the last save.
    bool save();

private:
    // A mouse of the wanted options over the memory, not plugged.
    void remake();

    platform::SimulatedHidSystem& system_;
    QString file_;
    sim::PellisMouse::Options options_;  // of the mouse now
    sim::PellisMouse::Options wanted_;   // of the next one
    std::shared_ptr<sim::PellisMouse> mouse_;
    std::vector<uint8_t> saved_;
    QTimer saveTimer_;
};

}  // namespace pellisdesk
