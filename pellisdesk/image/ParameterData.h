#pragma once
// The parameter block taken apart into its sections (the buffers the window
// edits), their check bytes, the built-in section defaults that replace a
// section whose check fails, and the fields the pages read and write.

#include <array>
#include <cstdint>
#include <span>

#include "pellisdesk/image/ParameterLayout.h"

namespace pellis {

struct ParameterData {
    std::array<Byte, region::ParameterA.length> parameterA{};
    std::array<Byte, region::ParameterB.length> parameterB{};
    std::array<Byte, region::kCarriedLength> carried{};
    std::array<Byte, region::kIdsLength> ids{};
    std::array<Byte, region::kEftLength> eftControl{};
    std::array<Byte, region::kUserBreathLength> userBreath{};
    std::array<Byte, region::FireKeys.length> fireKeys{};
    std::array<Byte, region::KeyTables.length> keyTables{};

    bool operator==(const ParameterData&) const = default;
};

// (sum of the bytes, modulo 256) XOR 0x5A.
Byte SectionCheckByte(std::span<const Byte> bytesBeforeCheck);
// True when the last byte equals the check of the others.
bool SectionCheckPasses(std::span<const Byte> section);
// Sets the last byte to the check of the others.
void RecomputeCheck(std::span<Byte> section);

// Built-in section defaults, each with its check byte. Parameter A carries
// the variant code of `variant` in byte 1.
std::array<Byte, region::ParameterA.length> DefaultParameterA(Variant variant);
std::array<Byte, region::ParameterB.length> DefaultParameterB();
std::array<Byte, region::kUserBreathLength> DefaultUserBreath();
std::array<Byte, region::FireKeys.length> DefaultFireKeys();
std::array<Byte, region::KeyTables.length> DefaultKeyTables();

// Verify a section; when its check byte is wrong the section is rebuilt from
// the built-in default. True when it passed unchanged.
bool CheckParameterASection(ParameterData& data, Variant variant);
bool CheckParameterBSection(ParameterData& data);
bool CheckFireKeySection(ParameterData& data);
bool CheckProfileSection(ParameterData& data);

// ---- Fields ----

uint16_t VendorIdOf(const ParameterData& data);
uint16_t ProductIdOf(const ParameterData& data);

// DPI level slots 1..4 as indexes into the DPI list; kDpiUnused for a slot
// not in use.
std::array<Byte, kDpiLevelCount> DpiIndexes(const ParameterData& data);
void SetDpiIndexes(ParameterData& data,
                   std::span<const Byte> indexes);  // missing slots become unused

// The ten positions of the lighting time sliders and the values they stand for.
inline constexpr std::array<Byte, 10> kOnOffTimeValues{0, 25, 50, 75, 100, 125, 150, 175, 200, 225};
inline constexpr std::array<Byte, 10> kRiseFallTimeValues{0, 4, 7, 9, 12, 14, 17, 19, 21, 23};
// Position 1..10 of `value` in `values`: the exact one, else the nearest
// (the lower one on a tie), so a value the list does not hold still shows.
int LevelOfValue(std::span<const Byte> values, Byte value);
Byte ValueOfLevel(std::span<const Byte> values, int level);  // level clamped to 1..10

// Report rate: 1 = 1000 Hz, 2 = 500 Hz (parameter B byte 1).
Byte ReportRate(const ParameterData& data);
void SetReportRate(ParameterData& data, Byte rate);

// One fire key entry: 06, 0x10 + count, delay high bits under a kept high
// nibble, delay low byte.
struct FireKeyEntry {
    int count = 2;            // 0..15
    int delayMs = 16;         // 0..4095
    Byte keptHighNibble = 0;  // of byte 2, carried as read
    bool operator==(const FireKeyEntry&) const = default;
};
FireKeyEntry FireKeyOf(const ParameterData& data, int index);  // index 0..3
// Count and delay are clamped to what the entry can hold.
void SetFireKey(ParameterData& data, int index, const FireKeyEntry& entry);

// Key entry `key` (0..11) of key set `set` (0..2), 4 bytes.
std::array<Byte, kKeyEntrySize> KeyEntry(const ParameterData& data, int set, int key);
void SetKeyEntry(ParameterData& data, int set, int key, std::span<const Byte, kKeyEntrySize> entry);

}  // namespace pellis
