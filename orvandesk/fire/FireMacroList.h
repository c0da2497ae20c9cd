#pragma once
// The PC-side list of fire macro codes, "Fire Macro.bin": ten 4-byte gun
// codes (type 0x0B), 40 bytes, beside the macro library. While the file
// exists, gun codes are named "Fire Macro" + N after the entry they match;
// the engineering page's script list adds and removes entries. Held in
// memory and written whole on every change. Plain C++.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/keys/FunctionCode.h"
#include "common/keys/FunctionContext.h"

namespace orvan {

class FireMacroList {
public:
    static constexpr int kSize = keys::kFireMacroListSize;
    static constexpr std::size_t kFileSize = 4 * kSize;
    static constexpr const char* kFileName = "Fire Macro.bin";
    using Codes = std::array<keys::FunctionCode, kSize>;

    // Where the file lives; nothing is read yet.
    void setFolder(const std::filesystem::path& folder) { folder_ = folder; }
    std::filesystem::path path() const { return folder_ / kFileName; }

    // At start-up: present when the file can be read. A shorter file gives
    // zero codes for what it lacks; bytes past 40 are ignored.
    void Load();
    // The codes from file bytes (also what the loader uses).
    static Codes FromBytes(std::span<const std::uint8_t> bytes);
    static std::array<std::uint8_t, kFileSize> ToBytes(const Codes& codes);

    bool present() const { return present_; }
    const Codes& codes() const { return codes_; }
    // Code N (1..10) as eight hex digits.
    std::string codeText(int n) const;
    // The names of the entries that hold a code: "Fire Macro" + N, in order.
    std::vector<std::string> names() const;
    // Entries listed: those that are not "00000000".
    int listed() const;
    // For the function names: the codes while the file exists.
    std::optional<Codes> forNaming() const;

    // btn_AddScriptClick: the code takes the first free place (refused when
    // all ten hold one, or for a zero code), then the file is written. Empty on success, else the
    // error.
    std::string Add(const keys::FunctionCode& code, bool* added = nullptr);
    // btn_DelScriptClick: entry n (1..10) removed, the codes behind it move
    // up, the last place cleared, then the file is written.
    std::string Remove(int n);
    // The whole list written (temporary file, then renamed over the old one).
    std::string Save();
    // Replaces the codes in memory (tests, imports); the file is not written.
    void setCodes(const Codes& codes, bool present);

private:
    std::filesystem::path folder_;
    Codes codes_{};
    bool present_ = false;
};

}  // namespace orvan
