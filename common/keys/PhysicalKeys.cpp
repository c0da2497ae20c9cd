#include "common/keys/PhysicalKeys.h"

#include <array>
#include <utility>

namespace keys {
namespace {

struct EvdevKey {
    int code;
    std::uint16_t virtualKey;
};

// Codes from the kernel's input event codes. Every row of the key table with
// a virtual key is here, except "255" and OEM_8, which no key of a standard
// keyboard gives.
constexpr EvdevKey kEvdevKeys[] = {
    {1, 0x1B},  // Esc
    {2, 0x31},   {3, 0x32},   {4, 0x33},   {5, 0x34},   {6, 0x35},   {7, 0x36},
    {8, 0x37},   {9, 0x38},   {10, 0x39},  {11, 0x30},  {12, 0xBD},  // minus
    {13, 0xBB},                                                      // equal
    {14, 0x08},                                                      // backspace
    {15, 0x09},                                                      // tab
    {16, 0x51},  {17, 0x57},  {18, 0x45},  {19, 0x52},  {20, 0x54},  {21, 0x59},
    {22, 0x55},  {23, 0x49},  {24, 0x4F},  {25, 0x50},  {26, 0xDB},  // left brace
    {27, 0xDD},                                                      // right brace
    {28, 0x0D},                                                      // enter
    {29, 0xA2},                                                      // left ctrl
    {30, 0x41},  {31, 0x53},  {32, 0x44},  {33, 0x46},  {34, 0x47},  {35, 0x48},
    {36, 0x4A},  {37, 0x4B},  {38, 0x4C},  {39, 0xBA},  // semicolon
    {40, 0xDE},                                         // apostrophe
    {41, 0xC0},                                         // grave
    {42, 0xA0},                                         // left shift
    {43, 0xDC},                                         // backslash
    {44, 0x5A},  {45, 0x58},  {46, 0x43},  {47, 0x56},  {48, 0x42},  {49, 0x4E},
    {50, 0x4D},  {51, 0xBC},  // comma
    {52, 0xBE},               // dot
    {53, 0xBF},               // slash
    {54, 0xA1},               // right shift
    {55, 0x6A},               // pad *
    {56, 0xA4},               // left alt
    {57, 0x20},               // space
    {58, 0x14},               // caps lock
    {59, 0x70},  {60, 0x71},  {61, 0x72},  {62, 0x73},  {63, 0x74},  {64, 0x75},
    {65, 0x76},  {66, 0x77},  {67, 0x78},  {68, 0x79},  {69, 0x90},  // num lock
    {70, 0x91},                                                      // scroll lock
    {71, 0x67},  {72, 0x68},  {73, 0x69},                            // pad 7 8 9
    {74, 0x6D},                                                      // pad -
    {75, 0x64},  {76, 0x65},  {77, 0x66},                            // pad 4 5 6
    {78, 0x6B},                                                      // pad +
    {79, 0x61},  {80, 0x62},  {81, 0x63},                            // pad 1 2 3
    {82, 0x60},                                                      // pad 0
    {83, 0x6E},                                                      // pad .
    {87, 0x7A},  {88, 0x7B},                                         // F11 F12
    {96, 0x0D},                                                      // pad enter
    {97, 0xA3},                                                      // right ctrl
    {98, 0x6F},                                                      // pad /
    {99, 0x2C},                                                      // print screen (sysrq)
    {100, 0xA5},                                                     // right alt
    {102, 0x24},                                                     // home
    {103, 0x26},                                                     // up
    {104, 0x21},                                                     // page up
    {105, 0x25},                                                     // left
    {106, 0x27},                                                     // right
    {107, 0x23},                                                     // end
    {108, 0x28},                                                     // down
    {109, 0x22},                                                     // page down
    {110, 0x2D},                                                     // insert
    {111, 0x2E},                                                     // delete
    {113, 0xAD},                                                     // mute
    {114, 0xAE},                                                     // volume down
    {115, 0xAF},                                                     // volume up
    {119, 0x13},                                                     // pause
    {121, 0x6C},                                                     // pad comma (separator)
    {125, 0x5B},                                                     // left meta
    {126, 0x5C},                                                     // right meta
    {127, 0x5D},  // compose: the menu key of PC keyboards
    {128, 0xA9},  // stop (browser)
    {138, 0x2F},  // help
    {139, 0x5D},  // menu
    {140, 0xB7},  // calculator: launch application 2
    {144, 0xB6},  // file manager: launch application 1
    {155, 0xB4},  // mail
    {156, 0xAB},  // bookmarks
    {157, 0xB6},  // computer
    {158, 0xA6},  // back
    {159, 0xA7},  // forward
    {163, 0xB0},  // next song
    {164, 0xB3},  // play/pause
    {165, 0xB1},  // previous song
    {166, 0xB2},  // stop (media)
    {171, 0xB5},  // media select (consumer control config)
    {172, 0xAC},  // home page
    {173, 0xA8},  // refresh
    {183, 0x7C}, {184, 0x7D}, {185, 0x7E}, {186, 0x7F}, {187, 0x80}, {188, 0x81},
    {189, 0x82}, {190, 0x83}, {191, 0x84}, {192, 0x85}, {193, 0x86}, {194, 0x87},  // F13..F24
    {215, 0xB4},                                                                   // email
    {217, 0xAA},                                                                   // search
    {226, 0xB5},                                                                   // media
    {353, 0x29},                                                                   // select
    {355, 0x0C},                                                                   // clear
    {364, 0xAB},                                                                   // favorites
};

constexpr int kLookupSize = 368;

constexpr std::array<std::uint16_t, kLookupSize> BuildLookup() {
    std::array<std::uint16_t, kLookupSize> lookup{};
    for (const EvdevKey& key : kEvdevKeys)
        lookup[static_cast<std::size_t>(key.code)] = key.virtualKey;
    return lookup;
}

constexpr std::array<std::uint16_t, kLookupSize> kLookup = BuildLookup();

}  // namespace

std::uint16_t VirtualKeyOfEvdev(int evdevCode) {
    return evdevCode > 0 && evdevCode < kLookupSize ? kLookup[static_cast<std::size_t>(evdevCode)]
                                                    : 0;
}

std::uint16_t GenericVirtualKey(std::uint16_t virtualKey) {
    switch (virtualKey) {
        case 0xA0:
        case 0xA1:
            return 0x10;
        case 0xA2:
        case 0xA3:
            return 0x11;
        case 0xA4:
        case 0xA5:
            return 0x12;
        default:
            return virtualKey;
    }
}

std::uint16_t GenericVirtualKeyOfEvdev(int evdevCode) {
    return GenericVirtualKey(VirtualKeyOfEvdev(evdevCode));
}

}  // namespace keys
