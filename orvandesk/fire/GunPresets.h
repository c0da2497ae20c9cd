#pragma once
// The seven gun presets of the gun page: the gun number their code carries,
// the fire macro slots (stages) they use, and the code a confirmed preset
// gives. A stage's LED colour and X/Y offsets are the entries of the same
// number as its slot. Plain C++.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/keys/FunctionCode.h"

namespace orvan::fire {

constexpr int kGunCount = 7;
constexpr int kStageColumns = 3;

struct GunPreset {
    int gunNumber;  // byte 1 of the code, low bits
    int firstSlot;  // 1..10
    int stages;     // slots firstSlot .. firstSlot + stages - 1
    int nameId;     // language text id of the name
};

constexpr std::array<GunPreset, kGunCount> kGuns = {{
    {0, 1, 1, 600},
    {1, 2, 1, 601},
    {2, 3, 1, 602},
    {3, 4, 1, 603},
    {4, 5, 1, 604},
    {5, 6, 2, 605},
    {7, 8, 3, 606},
}};

// Gun 1..7.
constexpr const GunPreset& Gun(int gun) {
    return kGuns[static_cast<std::size_t>(std::clamp(gun, 1, kGunCount) - 1)];
}

// The code of a confirmed preset: 0B, gun number (+0x10 when the gun key
// keeps its left click), the stage setting (1; Gun6_Num for the 5.56mm gun,
// Gun7_Num for the 7.62mm gun, clamped to the stages it has), the combo mask.
inline keys::FunctionCode GunPresetCode(int gun, bool keepsLeftClick, int gun6Num, int gun7Num,
                                        std::uint8_t comboMask) {
    const GunPreset& g = Gun(gun);
    int stage = 1;
    if (gun == 6) stage = std::clamp(gun6Num, 1, 2);
    if (gun == 7) stage = std::clamp(gun7Num, 1, 3);
    return {0x0B, static_cast<std::uint8_t>(g.gunNumber + (keepsLeftClick ? 0x10 : 0)),
            static_cast<std::uint8_t>(stage), comboMask};
}

}  // namespace orvan::fire
