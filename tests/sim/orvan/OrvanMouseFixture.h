/*
 * Shared support for the Orvan tests: a 2048-byte pattern image with a few set fields, the check
 * byte that guards bytes 164 to 190, and a fixture that plugs the mouse with that image and opens
 * a Query handle. Every helper builds 8-byte feature reports. Commands use id 0x40 followed by a
 * code and up to six zero-filled parameters, while data and fetches use id 0x41 with a 7-byte
 * chunk. readMemory and writeMemory send one command, then as many chunks as the length needs.
 */
#pragma once
// Talks to a simulated Orvan mouse on the shared rig the way the program
// does: raw 8-byte feature reports through a handle of the simulated bus.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "sim/orvan/OrvanMouse.h"
#include "tests/support/orvan/OrvanRig.h"

namespace sim::test {

using Report = std::array<uint8_t, 8>;
using Chunk = std::array<uint8_t, 7>;

// Sums the 27 bytes 164 to 190 in an unsigned int, keeps the low 8 bits and XORs with 0x5A. Bytes
// all zero would give 0x5A.
inline uint8_t userCheck(const std::vector<uint8_t>& bytes) {
    return static_cast<uint8_t>(std::accumulate(bytes.begin() + 164, bytes.begin() + 191, 0u) ^
                                0x5A);
}

// Every byte differs from its neighbours; 4 DPI levels, key set 1 with
// colour 3, DPI level 2, a valid user check byte.
inline std::vector<uint8_t> patternImage() {
    std::vector<uint8_t> image(2048);
    // Neighbouring bytes differ by 13 mod 256, so no two neighbours are equal. For example, byte 4
    // is 57 and byte 5 is 70.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + 5);
    image[43] = 3;
    image[164] = 0x30;
    image[166] = 1;
    // The check byte is computed last so that it covers the values just placed at 164 and 166.
    image[191] = userCheck(image);
    return image;
}

class OrvanMouseTest : public rig::Fixture<rig::OrvanBench> {
protected:
    void SetUp() override {
        plugMouse(patternImage());
        handle = openMouseHandle(platform::HidAccess::Query);
        ASSERT_NE(handle, nullptr);
    }

    bool send(const Report& report) { return handle->setFeature(report); }
    // Parameters go out in report bytes 2 to 7 and default to zero, so short commands send zeros
    // there.
    bool command(uint8_t code, uint8_t p2 = 0, uint8_t p3 = 0, uint8_t p4 = 0, uint8_t p5 = 0,
                 uint8_t p6 = 0, uint8_t p7 = 0) {
        return send({0x40, code, p2, p3, p4, p5, p6, p7});
    }
    bool data(const Chunk& c) { return send({0x41, c[0], c[1], c[2], c[3], c[4], c[5], c[6]}); }
    std::optional<Chunk> fetch() {
        Report r{0x41};
        if (!handle->getFeature(r)) return std::nullopt;
        Chunk c;
        std::copy(r.begin() + 1, r.end(), c.begin());
        return c;
    }
    // MEM_READ or LIVE_READ already sent: fetches `length` bytes.
    std::vector<uint8_t> fetchBlock(size_t length) {
        // A failed fetch fills its chunk with 0xFF instead of stopping, so the result always has
        // `length` bytes. The last chunk is trimmed, for example 12 bytes come from 7 + 5.
        std::vector<uint8_t> out;
        while (out.size() < length) {
            const auto c = fetch();
            const size_t n = std::min<size_t>(7, length - out.size());
            for (size_t i = 0; i < n; ++i) out.push_back(c ? (*c)[i] : 0xFF);
        }
        return out;
    }
    std::vector<uint8_t> readMemory(uint16_t address, uint16_t length) {
        // Address and length are sent high byte first. For example, address 484 goes out as 0x01,
        // 0xE4.
        EXPECT_TRUE(command(0x09, address >> 8, address & 0xFF, length >> 8, length & 0xFF));
        return fetchBlock(length);
    }
    // The chunk is never refilled between sends, so a short last chunk still carries the tail of
    // the previous one. For 12 bytes, the second chunk is 8 to 12 followed by 6 and 7. The results
    // of the data sends are not checked.
    void writeMemory(uint16_t address, const std::vector<uint8_t>& bytes) {
        const auto length = static_cast<uint16_t>(bytes.size());
        ASSERT_TRUE(command(0x07, address >> 8, address & 0xFF, length >> 8, length & 0xFF));
        Chunk c;
        c.fill(0xFF);
        for (size_t i = 0; i < bytes.size(); i += 7) {
            for (size_t j = 0; j < 7 && i + j < bytes.size(); ++j) c[j] = bytes[i + j];
            data(c);
        }
    }
    // Live write 0x05 in form 0: an 8-bit offset, the value in the first data byte, and a count of
    // 1 in the last parameter.
    bool liveByte(uint8_t address, uint8_t value) {
        return command(0x05, 0x00, address, value, 0, 0, 1);
    }

    platform::HidHandlePtr handle;
};

}  // namespace sim::test
