/*
 * Computes section checks, builds default sections, and reads and writes single fields inside the
 * sections. Every checked section ends in a check byte taken over the bytes before it. The
 * defaults pass through WithCheck, so they always pass; the Check*Section functions replace a
 * failing section with its default and return false. The key and fire key accessors clamp or
 * reject out-of-range indexes.
 */
#include "pellisdesk/image/ParameterData.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace pellis {

namespace {

template <std::size_t N>
std::array<Byte, N> WithCheck(std::array<Byte, N> section) {
    RecomputeCheck(section);
    return section;
}

// Rebuilds `section` from `fallback` when its check fails.
template <std::size_t N>
bool CheckOrRebuild(std::array<Byte, N>& section, const std::array<Byte, N>& fallback) {
    // A passing section is left as it is; otherwise the whole section, check byte included,
    // becomes the fallback.
    if (SectionCheckPasses(section)) return true;
    section = fallback;
    return false;
}

constexpr std::array<Byte, 48> kDefaultKeySet{
    0x01, 0x01, 0x00, 0x00, 0x01, 0x02,
    0x00, 0x00, 0x01, 0x04, 0x00, 0x00,  // left, right, middle
    0x09, 0x00, 0x00, 0x00, 0x01, 0x08,
    0x00, 0x00, 0x01, 0x10, 0x00, 0x00,  // CPI, buttons 4 and 5
    0x06, 0x12, 0x00, 0x10, 0x07, 0x00,
    0x00, 0x00, 0x0E, 0x00, 0x00, 0x00,  // fire key 1, key set, LED mode
    0x03, 0x02, 0x23, 0x00, 0x0C, 0x00,
    0x00, 0x00, 0x02, 0x08, 0x07, 0x00,  // media, report rate, Win+D
};

}  // namespace

// The check is the unsigned sum of the bytes, XOR 0x5A, cut to 8 bits: bytes 01 02 sum to 3, and
// 0x03 ^ 0x5A gives 0x59.
Byte SectionCheckByte(std::span<const Byte> bytesBeforeCheck) {
    return static_cast<Byte>(std::accumulate(bytesBeforeCheck.begin(), bytesBeforeCheck.end(), 0u) ^
                             0x5A);
}

bool SectionCheckPasses(std::span<const Byte> section) {
    return !section.empty() &&
           SectionCheckByte(section.first(section.size() - 1)) == section.back();
}

// Overwrites the last byte, so edit the content first and recompute afterwards. An empty span is
// left alone and never passes SectionCheckPasses.
void RecomputeCheck(std::span<Byte> section) {
    if (section.empty()) return;
    section.back() = SectionCheckByte(section.first(section.size() - 1));
}

std::array<Byte, region::ParameterA.length> DefaultParameterA(Variant variant) {
    // Byte 1 carries the variant's code, so each variant gets its own default with its own check
    // byte.
    return WithCheck<region::ParameterA.length>({0x00, VariantCode(variant),
                                                 0x1B, 0xCF,
                                                 0x08, 0xA6,
                                                 0xFF, 0xFF,
                                                 0xFF, 0xFF,
                                                 0x03, 0x05,
                                                 0x06, 0x08,
                                                 0x54, 0x20,
                                                 0x05, 0x80,
                                                 0xA0, 0x28,
                                                 0x0A, 0x32,
                                                 0x3C, 0x0A,
                                                 0x07, 0x00,
                                                 0x00});
}

std::array<Byte, region::ParameterB.length> DefaultParameterB() {
    return WithCheck<region::ParameterB.length>({0x01, 0x02, 0x00, 0x04, 0x00});
}

std::array<Byte, region::kUserBreathLength> DefaultUserBreath() {
    return WithCheck<region::kUserBreathLength>({0x00, 0x00, 0x00, 0x00});
}

std::array<Byte, region::FireKeys.length> DefaultFireKeys() {
    return WithCheck<region::FireKeys.length>({0x06, 0x12, 0x00, 0x10, 0x06, 0x12, 0x00, 0x20, 0x06,
                                               0x12, 0x00, 0x30, 0x06, 0x12, 0x00, 0x40, 0x00});
}

std::array<Byte, region::KeyTables.length> DefaultKeyTables() {
    // The same 48-byte set is copied once per key set, back to back, and the check is then
    // recomputed over the whole table.
    std::array<Byte, region::KeyTables.length> keys{};
    for (int set = 0; set < kKeySets; ++set)
        std::copy(kDefaultKeySet.begin(), kDefaultKeySet.end(),
                  keys.begin() + set * kDefaultKeySet.size());
    return WithCheck(keys);
}

bool CheckParameterASection(ParameterData& data, Variant variant) {
    return CheckOrRebuild(data.parameterA, DefaultParameterA(variant));
}
bool CheckParameterBSection(ParameterData& data) {
    return CheckOrRebuild(data.parameterB, DefaultParameterB());
}
bool CheckFireKeySection(ParameterData& data) {
    return CheckOrRebuild(data.fireKeys, DefaultFireKeys());
}
bool CheckProfileSection(ParameterData& data) {
    return CheckOrRebuild(data.keyTables, DefaultKeyTables());
}

uint16_t VendorIdOf(const ParameterData& data) {
    // The id is stored high byte first: bytes 0x12 0x34 give 0x1234.
    return static_cast<uint16_t>(data.parameterA[field::VendorId] << 8 |
                                 data.parameterA[field::VendorId + 1]);
}

uint16_t ProductIdOf(const ParameterData& data) {
    return static_cast<uint16_t>(data.parameterA[field::ProductId] << 8 |
                                 data.parameterA[field::ProductId + 1]);
}

std::array<Byte, kDpiLevelCount> DpiIndexes(const ParameterData& data) {
    std::array<Byte, kDpiLevelCount> indexes{};
    std::copy_n(data.parameterA.begin() + field::DpiLevels, kDpiLevelCount, indexes.begin());
    return indexes;
}

void SetDpiIndexes(ParameterData& data, std::span<const Byte> indexes) {
    for (int i = 0; i < kDpiLevelCount; ++i)
        data.parameterA[field::DpiLevels + i] =
            i < static_cast<int>(indexes.size()) ? indexes[i] : kDpiUnused;
}

int LevelOfValue(std::span<const Byte> values, Byte value) {
    // Returns the 1-based level whose value is nearest; on a tie the lower level wins, because
    // only a strictly smaller distance replaces the best. Values 10, 20, 30 with value 24 give
    // level 2. An empty span gives 1.
    int best = 0;
    for (int i = 1; i < static_cast<int>(values.size()); ++i)
        if (std::abs(values[i] - value) < std::abs(values[best] - value)) best = i;
    return best + 1;
}

Byte ValueOfLevel(std::span<const Byte> values, int level) {
    // The level is clamped into 1..size, so 0 gives the first value and a level past the end gives
    // the last.
    if (values.empty()) return 0;
    return values[std::clamp(level, 1, static_cast<int>(values.size())) - 1];
}

Byte ReportRate(const ParameterData& data) {
    return data.parameterB[field::ReportRate];
}
void SetReportRate(ParameterData& data, Byte rate) {
    data.parameterB[field::ReportRate] = rate;
}

FireKeyEntry FireKeyOf(const ParameterData& data, int index) {
    // The index is clamped to the fire keys. As an example, bytes xx 13 21 F4 give count 3 (byte
    // 1's low nibble), delay 0x1F4 = 500 (byte 2's low nibble with byte 3) and high nibble 0x20.
    const auto* e = data.fireKeys.data() + std::clamp(index, 0, kFireKeyCount - 1) * kKeyEntrySize;
    return {e[1] & 0x0F, (e[2] & 0x0F) << 8 | e[3], static_cast<Byte>(e[2] & 0xF0)};
}

void SetFireKey(ParameterData& data, int index, const FireKeyEntry& entry) {
    auto* e = data.fireKeys.data() + std::clamp(index, 0, kFireKeyCount - 1) * kKeyEntrySize;
    // Count and delay are clamped to what their bits can hold (0..15 and 0..4095), and only the
    // high nibble of keptHighNibble is kept.
    const int count = std::clamp(entry.count, 0, 15);
    const int delay = std::clamp(entry.delayMs, 0, 0x0FFF);
    e[0] = kFireKeyType;
    e[1] = static_cast<Byte>(kFireCountBase + count);
    e[2] = static_cast<Byte>((entry.keptHighNibble & 0xF0) | (delay >> 8));
    e[3] = static_cast<Byte>(delay & 0xFF);
}

std::array<Byte, kKeyEntrySize> KeyEntry(const ParameterData& data, int set, int key) {
    std::array<Byte, kKeyEntrySize> entry{};
    // Entries are stored set by set, then key by key. An out-of-range set or key gives a
    // zero-filled entry.
    if (set < 0 || set >= kKeySets || key < 0 || key >= kKeysPerSet) return entry;
    std::copy_n(data.keyTables.begin() + (set * kKeysPerSet + key) * kKeyEntrySize, kKeyEntrySize,
                entry.begin());
    return entry;
}

void SetKeyEntry(ParameterData& data, int set, int key,
                 std::span<const Byte, kKeyEntrySize> entry) {
    // An out-of-range set or key writes nothing. The table's check byte is not touched here;
    // AssembleParameterBlock recomputes it.
    if (set < 0 || set >= kKeySets || key < 0 || key >= kKeysPerSet) return;
    std::copy(entry.begin(), entry.end(),
              data.keyTables.begin() + (set * kKeysPerSet + key) * kKeyEntrySize);
}

}  // namespace pellis
