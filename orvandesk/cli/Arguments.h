#pragma once
// orvanctl's command line, read into one request before anything touches the
// mouse: a request that cannot be carried out is refused here with a
// message, so bad arguments never reach the device.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvanctl {

// What the program answers with; the man page lists them.
enum ExitCode : int {
    kExitOk = 0,
    kExitDeviceFailed = 1,  // a transfer failed, or the mouse did not come back
    kExitUsage = 2,         // bad arguments; nothing was sent
    kExitNoMouse = 3,       // no mouse found
    kExitNoAccess = 4,      // the mouse is there, but this user may not open it
    kExitRefused = 5,       // the mouse was not accepted (identity or ids)
    kExitFile = 6,          // a file could not be read or written, or is no BIN file
    kExitRule = 7,          // the change breaks a rule of the mouse's settings
};

enum class Verb { Help, Version, List, Info, Dump, Load, Get, Set, Reset };

// The settings `get` and `set` know.
enum class Field {
    All,         // get only: every setting
    DpiLevels,   // number of levels in use, 1..8
    Dpi,         // level 1..8: its DPI value
    CurrentDpi,  // the level the mouse is on
    ReportRate,  // Hz
    LedEffect,   // effect number 0..5
    LedColour,   // colour 1..10 of the colour table
    DpiColour,   // colour of DPI level 1..8
    Button,      // button 1..12 of a key set
};

struct Request {
    Verb verb = Verb::Help;
    bool simulate = false;
    bool json = false;
    std::string file;  // dump, load
    int defaults = 0;  // reset 1..3

    Field field = Field::All;
    int index = 0;   // level, colour or button number; 0: all (get)
    int keySet = 0;  // 1..3; 0: the mouse's current key set
    int number = 0;  // dpi-levels, current-dpi, DPI value, report rate, effect number
    std::array<std::uint8_t, 3> rgb{};
    std::string function;  // button: a name or eight hex digits, resolved later
};

struct ParseResult {
    std::optional<Request> request;
    std::string error;  // set when request is empty
};

ParseResult ParseArguments(const std::vector<std::string>& args);

// Names of fields and effects as the command line spells them.
const char* FieldName(Field field);
// Effect names by number (0..5) for the LED type "RGB", "Sync" or "NT";
// empty where the type has no such effect.
std::string LedEffectName(const std::string& ledType, int effect);
// The effect number of a name in any type, or a number 0..5; -1 when neither.
int LedEffectNumber(const std::string& text);

}  // namespace orvanctl
