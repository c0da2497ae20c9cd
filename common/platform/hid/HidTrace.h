#pragma once
// Opt-in record of every report that crosses the HID layer, for looking at
// what the program and a real mouse said to each other. One line per report:
// time, direction, report id, bytes in hex.
//
// The file is created 0600 (the reports may carry what the user typed into
// macros), never through a symbolic link, and only a regular file is
// appended to. It stops growing at a cap: one last line says so.

#include <cstddef>
#include <memory>
#include <string>

#include "common/platform/hid/HidSystem.h"

namespace platform {

// Above this size nothing more is appended.
inline constexpr std::size_t kHidTraceCap = 16 * 1024 * 1024;

// Wraps `inner` so that every report is appended to the file at `path`, up
// to `cap` bytes. A file that cannot be opened safely is said on stderr and
// not traced to.
std::shared_ptr<HidSystem> makeTracingHidSystem(std::shared_ptr<HidSystem> inner,
                                                const std::string& path,
                                                std::size_t cap = kHidTraceCap);

// Returns `inner` traced to the file named by the environment variable, or
// `inner` itself when the variable is unset or empty.
std::shared_ptr<HidSystem> traceFromEnvironment(std::shared_ptr<HidSystem> inner,
                                                const char* variable);

}  // namespace platform
