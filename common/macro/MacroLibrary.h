#pragma once
// The macro slots with their names and bodies, and the files they are kept
// in. orvandesk's PC macro library (100 records, "Orvan-Macro.bin") and
// pellisdesk's 32 mouse macros are the same class with other options.
//
// Used slots are 0..count()-1 without gaps, in the order the name list shows
// them. When a library file is set, every change rewrites it whole through
// the safe writer first and changes the memory only once the file is
// written: a failed write leaves both as they were.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/macro/EventList.h"
#include "common/macro/MacroOptions.h"

namespace macro {

inline constexpr const char* kLibraryFileName = "Orvan-Macro.bin";

enum class Status {
    Done,         // changed (and written, when a library file is set)
    Ignored,      // the operation does nothing here (full, no selection, empty name)
    NameExists,   // "This macro already exists" (Str106); nothing changed
    TooLong,      // the body does not fit (Str103 "Macro bin length out of range")
    ReadFailed,   // `path` could not be read; nothing changed (kReadFailedTextId)
    WriteFailed,  // `path` could not be written; nothing changed (kWriteFailedTextId)
};

// Language texts of the file errors, "%1" standing for the path.
inline constexpr int kReadFailedTextId = 810;   // "The macro file cannot be read: %1"
inline constexpr int kWriteFailedTextId = 811;  // "The macro file cannot be written: %1"

struct Result {
    Status status = Status::Done;
    // When Done: the entry to select afterwards, -1 for none. Otherwise the
    // page keeps its selection.
    int selection = -1;
    // The file of a ReadFailed or WriteFailed.
    std::filesystem::path path;
    // What went wrong with the file, for the message.
    std::string detail;

    bool ok() const { return status == Status::Done; }
};

// An opened macro: its event list (empty for an empty macro) and its body as
// hex text, the first `length` bytes.
struct OpenedMacro {
    EventList list;
    std::string hex;
    std::size_t length = 0;
};

class MacroLibrary {
public:
    explicit MacroLibrary(const MacroOptions& options = kOrvanMacros);

    const MacroOptions& options() const { return options_; }

    // --- the library file (orvandesk) ---

    // CheckPCMacro: reads `file` (a short file fills what it covers, a long
    // one is read as far as the slots go) or, when it does not exist, takes
    // `defaults` (the "PCMacroData" bytes) and creates the file. Remembers the
    // file for every later change. ReadFailed leaves the memory as it was,
    // and the unread file is not overwritten: later changes are refused with
    // WriteFailed until a read succeeds. WriteFailed (file not created) still
    // keeps the defaults in memory.
    Result CheckPCMacro(const std::filesystem::path& file, std::span<const std::uint8_t> defaults);
    // Btn_CancelClick: the library as the file holds it again (Ignored
    // without a library file).
    Result Reload();
    // RefreshPCMacro: writes the whole library file.
    Result WriteLibraryFile() const;
    const std::filesystem::path& file() const { return file_; }

    // --- contents ---

    // Number of used slots.
    int count() const;
    bool full() const { return count() >= options_.slotCount; }
    // The names of the used slots, in list order (RefreshPCMacroName).
    std::vector<std::u16string> names() const;
    std::u16string name(int slot) const;
    // The slot's descriptor (name field) and body bytes.
    std::span<const std::uint8_t> descriptor(int slot) const;
    std::span<const std::uint8_t> body(int slot) const;
    // PCMacroLen: the length worked out when the slot was last opened or
    // stored (for pellisdesk the descriptor's length); 0 before.
    std::size_t length(int slot) const;
    // All slots in the whole-set file layout (Export All; for pellisdesk the
    // name table followed by the macro blocks of its image).
    std::vector<std::uint8_t> allBytes() const;
    // Replaces every slot from bytes in that layout, as far as they go;
    // nothing is written (pellisdesk's image read).
    void setAllBytes(std::span<const std::uint8_t> bytes);

    // --- operations of the macro page; `selected` is the selected entry or -1 ---

    // LB_PCMacroNameClick: walks the body, sets the length, gives the list.
    OpenedMacro OpenMacro(int slot);
    // ApplyMacroName when adding: a new macro with an empty body behind the
    // used ones; selection = its index.
    Result AddMacro(std::u16string_view name);
    // ApplyMacroName when renaming; refused also for the unchanged name.
    Result RenameMacro(int selected, std::u16string_view name);
    // Btn_DelPCMacroClick: later slots move down; selection = the entry
    // before, or the first, or none.
    Result DeleteMacro(int selected);
    // pellisdesk's "Clear": length 0, body of the cleared byte; name kept.
    Result ClearMacro(int selected);
    // MacroListToData and the file write: compiles the list into the slot's
    // body; TooLong when it does not fit.
    Result StoreList(int slot, const EventList& list);
    // Btn_ImportOneClick: reads a single-macro file; orvandesk adds it
    // (refused for a duplicate name, ignored with one slot or none left),
    // pellisdesk replaces the selected macro.
    Result ImportOne(const std::filesystem::path& file, int selected);
    // Btn_ImportClick: replaces the slots from a whole-set file as far as it
    // goes; no duplicate check. Selection none.
    Result ImportAll(const std::filesystem::path& file);
    // Btn_ExportOneClick, Btn_ExportClick: `typed` is the name chosen in the
    // save dialog; ".bin" is appended to it always (ExportFileName).
    Result ExportOne(int selected, const std::filesystem::path& typed) const;
    Result ExportAll(const std::filesystem::path& typed) const;

private:
    struct Slots {
        std::vector<std::uint8_t> descriptors;
        std::vector<std::uint8_t> bodies;
        std::vector<std::size_t> lengths;
    };

    // Writes `next` to the library file (when set) and takes it on success.
    Result commit(Slots next, int selection);
    bool isUsed(const Slots& slots, int slot) const;
    int countOf(const Slots& slots) const;
    std::u16string nameOf(const Slots& slots, int slot) const;
    void setName(Slots& slots, int slot, std::u16string_view name) const;
    bool nameExists(const Slots& slots, std::u16string_view name) const;
    std::span<std::uint8_t> descriptorOf(Slots& slots, int slot) const;
    std::span<std::uint8_t> bodyOf(Slots& slots, int slot) const;
    std::span<const std::uint8_t> descriptorOf(const Slots& slots, int slot) const;
    std::span<const std::uint8_t> bodyOf(const Slots& slots, int slot) const;
    bool validSlot(int slot) const { return slot >= 0 && slot < options_.slotCount; }

    Slots emptySlots() const;
    Slots slotsOfAllBytes(Slots base, std::span<const std::uint8_t> bytes) const;
    std::vector<std::uint8_t> allBytesOf(const Slots& slots) const;
    // Moves used records in front of free ones, keeping their order.
    void closeGaps(Slots& slots) const;

    MacroOptions options_;
    std::filesystem::path file_;
    std::vector<std::uint8_t> defaults_;
    // False after the file could not be read: writing it would replace a
    // library the user may still have with what memory holds.
    bool fileRead_ = true;
    Slots slots_;
};

// The export file for the name typed in the save dialog: ".bin" appended,
// also when it already ends in ".bin".
std::filesystem::path ExportFileName(const std::filesystem::path& typed);

// Where the library lives: the ORG table's "Path" when set, else the user's
// data folder, which the window passes in (shell::UserDataFolder(), where
// the simulated mouse keeps its memory too). The installed program's own
// folder is not writable for its user.
std::filesystem::path LibraryFolder(std::string_view orgPath,
                                    const std::filesystem::path& userDataFolder);

}  // namespace macro
