/*
 * Builds the Pellis test setup: default data read from the built file and rewritten into either
 * variant, and a host that logs each window request as a text line in `calls`. PellisRig wires the
 * exchange and the connection to that data. reconfigure rebuilds both, and connect runs one
 * detection tick and reports whether the last read succeeded.
 */
#include "tests/support/pellis/PellisRig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace pellis_test {

std::vector<uint8_t> DefaultData() {
    std::ifstream in(PELLIS_DEFAULT_DATA_PATH, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // A wrong size only fails the expectation; the resize below pads with 0xFF or truncates, so
    // callers always get kPellisDataSize bytes.
    EXPECT_EQ(bytes.size(), pellis::kPellisDataSize) << PELLIS_DEFAULT_DATA_PATH;
    bytes.resize(pellis::kPellisDataSize, 0xFF);
    return bytes;
}

pellis::PellisDataParts DefaultParts() {
    return *pellis::SplitPellisData(DefaultData());
}

std::vector<uint8_t> DataOfVariant(pellis::Variant variant) {
    pellis::PellisDataParts parts = DefaultParts();
    pellis::ParameterData data;
    // The default block is first read as the ':' layout into plain parameter data, then written
    // back below in the requested layout.
    pellis::DistributeParameterBlock(parts.block, pellis::Variant::Colon, pellis::CopiesFrom::Block,
                                     data);
    // A Flash-kind mouse is identified by block bytes 87..88 in both
    // variants; in the '*' layout they lie inside the EFT control, which
    // such a mouse holds as 0xFF.
    if (variant == pellis::Variant::Star) data.eftControl.fill(0xFF);
    // The block is erased to 0xFF before assembly, so any bytes the assembly leaves untouched stay
    // 0xFF.
    parts.block.fill(0xFF);
    pellis::AssembleParameterBlock(data, variant, parts.block);
    return pellis::JoinPellisData(parts);
}

void RecordingHost::stopDetectionTimer() {
    timerRunning = false;
    calls.push_back("stop timer");
}

void RecordingHost::startDetectionTimer() {
    timerRunning = true;
    calls.push_back("start timer");
}

void RecordingHost::showParameters(pellis::MemoryKind kind) {
    const char* name = kind == pellis::MemoryKind::Flash    ? "flash"
                       : kind == pellis::MemoryKind::Eeprom ? "eeprom"
                                                            : "none";
    calls.push_back(std::string("show ") + name);
}

void RecordingHost::takeWindowValues() {
    calls.push_back("take window");
    if (onTakeWindowValues) onTakeWindowValues();
}

PellisRig::PellisRig(pellis::Variant variant) {
    reconfigure(variant);
}

void PellisRig::reconfigure(pellis::Variant variant) {
    // The connection is given the exchange, so it is destroyed first and built last; both go
    // before `defaults` is replaced.
    connection.reset();
    exchange.reset();
    defaults = DataOfVariant(variant);
    auto parts = *pellis::SplitPellisData(defaults);
    // The variant handed to the exchange is the one identified from the new defaults, not the
    // argument itself.
    const auto identity = *pellis::IdentityOfDefaults(parts.block);
    exchange.emplace(device, clock, host, image, parts, identity.variant);
    connection.emplace(device, clock, host, *exchange, identity);
}

std::shared_ptr<sim::PellisMouse> PellisRig::plug(sim::PellisMouse::Options options) {
    return plug(options, defaults);
}

std::shared_ptr<sim::PellisMouse> PellisRig::plug(sim::PellisMouse::Options options,
                                                  const std::vector<uint8_t>& data) {
    return sim::plugPellisMouse(*hid, data, options);
}

bool PellisRig::connect() {
    connection->DevTimerTimer();
    return exchange->lastRead().ok();
}

std::vector<std::string> PellisRig::commands() const {
    std::vector<std::string> out;
    for (const auto& line : log())
        if (line.rfind("set 40", 0) == 0) out.push_back(line.substr(4));
    return out;
}

}  // namespace pellis_test
