/*
 * Keeps a fixed number of macro slots in memory as three parallel arrays sized from MacroOptions:
 * name descriptors, bodies and per-slot lengths. It maps them to and from a whole-set byte layout,
 * which is either interleaved per record or all descriptors followed by all bodies. Loading runs
 * file or defaults, then slotsOfAllBytes, then closeGaps, so used slots sit at 0..count()-1. Every
 * edit copies slots_, changes the copy and hands it to commit, which writes the library file first
 * and only then replaces slots_. Until CheckPCMacro sets file_, commit skips the write and changes
 * stay in memory.
 */
#include "common/macro/MacroLibrary.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "common/macro/MacroName.h"
#include "common/platform/file/SafeFile.h"

namespace macro {
namespace {

// Builds a refusal that names the file and the message; selection stays -1 unless the caller sets
// it.
Result Failed(Status status, const std::filesystem::path& path, std::string detail) {
    Result result;
    result.status = status;
    result.path = path;
    result.detail = std::move(detail);
    return result;
}

// Hands the caller's selection back unchanged so the page can keep it; callers pass -1 where there
// is none.
Result Ignored(int selection) {
    Result result;
    result.status = Status::Ignored;
    result.selection = selection;
    return result;
}

// Reads at most `limit` bytes of a regular file; a shorter file gives what it
// holds. Empty with `error` set when the file cannot be read (a FIFO or a
// device is refused without blocking).
std::optional<std::vector<std::uint8_t>> ReadUpTo(const std::filesystem::path& path,
                                                  std::size_t limit, std::string& error) {
    platform::FileRead read = platform::ReadRegularFile(path, limit);
    if (!read.error.empty()) {
        error = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace

// slots_ is sized at once, so every accessor works before CheckPCMacro; all-zero descriptors read
// as free unless options_.fixedSlots.
MacroLibrary::MacroLibrary(const MacroOptions& options) : options_(options) {
    slots_ = emptySlots();
}

// Each array holds slotCount times its per-slot size, all zero; with, say, 100 slots of 32-byte
// descriptors, that gives 3200 descriptor bytes.
MacroLibrary::Slots MacroLibrary::emptySlots() const {
    const auto n = static_cast<std::size_t>(options_.slotCount);
    Slots slots;
    slots.descriptors.assign(n * options_.descriptorSize, 0);
    slots.bodies.assign(n * options_.bodySize, 0);
    slots.lengths.assign(n, 0);
    return slots;
}

// Slot k's descriptor starts at k * descriptorSize in the flat array; the span aliases it, so
// writes land in `slots`. Callers keep slot within 0..slotCount-1 through validSlot, count() or a
// loop bound.
std::span<std::uint8_t> MacroLibrary::descriptorOf(Slots& slots, int slot) const {
    return std::span(slots.descriptors)
        .subspan(static_cast<std::size_t>(slot) * options_.descriptorSize, options_.descriptorSize);
}

std::span<std::uint8_t> MacroLibrary::bodyOf(Slots& slots, int slot) const {
    return std::span(slots.bodies)
        .subspan(static_cast<std::size_t>(slot) * options_.bodySize, options_.bodySize);
}

// Read-only twins of the two accessors above, used on const Slots.
std::span<const std::uint8_t> MacroLibrary::descriptorOf(const Slots& slots, int slot) const {
    return std::span(slots.descriptors)
        .subspan(static_cast<std::size_t>(slot) * options_.descriptorSize, options_.descriptorSize);
}

std::span<const std::uint8_t> MacroLibrary::bodyOf(const Slots& slots, int slot) const {
    return std::span(slots.bodies)
        .subspan(static_cast<std::size_t>(slot) * options_.bodySize, options_.bodySize);
}

// A slot is used when the first code unit of its name field is nonzero, that is when either of its
// two bytes is. With fixedSlots every slot counts as used, so count() equals slotCount.
bool MacroLibrary::isUsed(const Slots& slots, int slot) const {
    if (options_.fixedSlots) return true;
    const std::span<const std::uint8_t> field =
        descriptorOf(slots, slot).subspan(options_.nameOffset);
    return field[0] != 0 || field[1] != 0;
}

// Counts used slots wherever they are; after closeGaps they are exactly 0..count()-1, which is why
// page operations check selections against this count.
int MacroLibrary::countOf(const Slots& slots) const {
    int used = 0;
    for (int slot = 0; slot < options_.slotCount; ++slot) {
        if (isUsed(slots, slot)) ++used;
    }
    return used;
}

std::u16string MacroLibrary::nameOf(const Slots& slots, int slot) const {
    std::span<const std::uint8_t> field = descriptorOf(slots, slot).subspan(options_.nameOffset);
    // The descriptor says how many name bytes there are. More than fit is no
    // name at all: an erased entry says 0xFF.
    if (options_.lengthInDescriptor) {
        // Byte 3 holds the name's length in bytes, which setName writes as twice the code units.
        const std::size_t bytes = descriptorOf(slots, slot)[3];
        if (bytes > field.size()) return {};
        field = field.first(bytes);
    }
    // Decoding still stops at the first zero unit, and an odd leftover byte is dropped.
    return DecodeName(field);
}

void MacroLibrary::setName(Slots& slots, int slot, std::u16string_view name) const {
    const std::span<std::uint8_t> descriptor = descriptorOf(slots, slot);
    // Cut to maxNameUnits here; EncodeName cuts again to half the field size.
    const std::u16string_view cut = name.substr(0, options_.maxNameUnits);
    EncodeName(cut, descriptor.subspan(options_.nameOffset));
    if (options_.lengthInDescriptor) {
        // Byte 2 is cleared and byte 3 gets the byte count: a 5-unit name stores 10.
        descriptor[2] = 0;
        descriptor[3] = static_cast<std::uint8_t>(cut.size() * 2);
    }
}

// Compares whole decoded names exactly. Callers pass the already cut name, so names that agree in
// their first maxNameUnits units collide.
bool MacroLibrary::nameExists(const Slots& slots, std::u16string_view name) const {
    for (int slot = 0; slot < options_.slotCount; ++slot) {
        if (isUsed(slots, slot) && nameOf(slots, slot) == name) return true;
    }
    return false;
}

void MacroLibrary::closeGaps(Slots& slots) const {
    // Fixed slots keep their places, since every slot counts as used anyway.
    if (options_.fixedSlots) return;
    // Builds into a copy so that reads from `slots` never see records already moved; across both
    // passes, `to` takes each index once. Example: used, free, used becomes used, used, free.
    Slots closed = slots;
    int to = 0;
    // Used records first in their order, then the free ones in theirs, so a
    // library without gaps stays byte for byte as it was.
    for (const bool used : {true, false}) {
        for (int from = 0; from < options_.slotCount; ++from) {
            if (isUsed(slots, from) != used) continue;
            std::ranges::copy(descriptorOf(slots, from), descriptorOf(closed, to).begin());
            std::ranges::copy(bodyOf(slots, from), bodyOf(closed, to).begin());
            closed.lengths[static_cast<std::size_t>(to)] =
                slots.lengths[static_cast<std::size_t>(from)];
            ++to;
        }
    }
    slots = std::move(closed);
}

// Lengths are not part of these bytes, so they do not survive a write and read unless the
// descriptor carries them.
std::vector<std::uint8_t> MacroLibrary::allBytesOf(const Slots& slots) const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(options_.allFileSize());
    if (options_.recordsInterleaved) {
        for (int slot = 0; slot < options_.slotCount; ++slot) {
            const auto descriptor = descriptorOf(slots, slot);
            const auto body = bodyOf(slots, slot);
            bytes.insert(bytes.end(), descriptor.begin(), descriptor.end());
            bytes.insert(bytes.end(), body.begin(), body.end());
        }
    } else {
        bytes.insert(bytes.end(), slots.descriptors.begin(), slots.descriptors.end());
        bytes.insert(bytes.end(), slots.bodies.begin(), slots.bodies.end());
    }
    return bytes;
}

MacroLibrary::Slots MacroLibrary::slotsOfAllBytes(Slots base,
                                                  std::span<const std::uint8_t> bytes) const {
    // Longer input is cut to allFileSize; shorter input overwrites only the bytes it covers and
    // leaves the rest of `base` as it was.
    bytes = bytes.first(std::min(bytes.size(), options_.allFileSize()));
    if (options_.recordsInterleaved) {
        const std::size_t record = options_.recordSize();
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            // Example: with 40-byte records of 8 descriptor bytes, byte 85 is slot 2 at offset 5,
            // a descriptor byte; byte 90 is offset 10, body byte 2.
            const auto slot = static_cast<int>(at / record);
            const std::size_t within = at % record;
            if (within < options_.descriptorSize) {
                descriptorOf(base, slot)[within] = bytes[at];
            } else {
                bodyOf(base, slot)[within - options_.descriptorSize] = bytes[at];
            }
        }
    } else {
        // The descriptor table is filled first; only bytes beyond it reach the bodies, starting at
        // body 0.
        const std::size_t names = base.descriptors.size();
        const std::size_t inNames = std::min(bytes.size(), names);
        std::copy_n(bytes.begin(), inNames, base.descriptors.begin());
        if (bytes.size() > names) {
            std::ranges::copy(bytes.subspan(names), base.bodies.begin());
        }
    }
    return base;
}

// slots_ stays untouched until the write succeeds, so a failure leaves memory and file agreeing.
Result MacroLibrary::commit(Slots next, int selection) {
    if (!file_.empty()) {
        // Once a read has failed, every change is refused here before any write, and slots_ stays
        // as it was.
        if (!fileRead_) {
            return Failed(Status::WriteFailed, file_,
                          "it could not be read, so it is left as it is");
        }
        const std::vector<std::uint8_t> bytes = allBytesOf(next);
        std::error_code ec;
        // Folder creation errors go to ec and are not checked; the write's result alone decides.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        const std::string error = platform::WriteFileSafely(file_, bytes);
        if (!error.empty()) return Failed(Status::WriteFailed, file_, error);
    }
    slots_ = std::move(next);
    // A default Result is Done, carrying the selection the caller chose.
    Result result;
    result.selection = selection;
    return result;
}

Result MacroLibrary::CheckPCMacro(const std::filesystem::path& file,
                                  std::span<const std::uint8_t> defaults) {
    // Stores the file and a copy of the defaults before reading, so Reload can fall back on them
    // later.
    file_ = file;
    defaults_.assign(defaults.begin(), defaults.end());
    return Reload();
}

Result MacroLibrary::Reload() {
    // Without a library file (pellisdesk) there is nothing to go back to.
    if (file_.empty()) return Ignored(-1);
    std::error_code ec;
    // The error_code overload turns a filesystem error into ReadFailed instead of an exception,
    // and clearing fileRead_ blocks later writes.
    const bool exists = std::filesystem::exists(file_, ec);
    if (ec) {
        fileRead_ = false;
        return Failed(Status::ReadFailed, file_, ec.message());
    }
    if (exists) {
        std::string error;
        const auto bytes = ReadUpTo(file_, options_.allFileSize(), error);
        fileRead_ = bytes.has_value();
        if (!bytes) return Failed(Status::ReadFailed, file_, error);
        // Loaded over empty slots, so a short file leaves the slots it does not reach free.
        Slots loaded = slotsOfAllBytes(emptySlots(), *bytes);
        closeGaps(loaded);
        slots_ = std::move(loaded);
        // A successful read is not written back, even when closeGaps reordered records.
        return {};
    }
    // A missing file counts as read, so commit may create it from the defaults.
    fileRead_ = true;
    Slots loaded = slotsOfAllBytes(emptySlots(), defaults_);
    closeGaps(loaded);
    // commit gets a copy because `loaded` is still needed if the write fails.
    Result result = commit(loaded, -1);
    // Without a file the library still works from the defaults; the next
    // change tries the write again.
    if (!result.ok()) slots_ = std::move(loaded);
    return result;
}

// Same write path as commit but from slots_; memory does not change either way.
Result MacroLibrary::WriteLibraryFile() const {
    if (file_.empty()) return {};
    if (!fileRead_) {
        return Failed(Status::WriteFailed, file_, "it could not be read, so it is left as it is");
    }
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const std::string error = platform::WriteFileSafely(file_, allBytesOf(slots_));
    if (!error.empty()) return Failed(Status::WriteFailed, file_, error);
    return {};
}

int MacroLibrary::count() const {
    return countOf(slots_);
}

// Index i of this list is slot i, because used slots are kept without gaps.
std::vector<std::u16string> MacroLibrary::names() const {
    std::vector<std::u16string> list;
    for (int slot = 0; slot < options_.slotCount; ++slot) {
        if (isUsed(slots_, slot)) list.push_back(nameOf(slots_, slot));
    }
    return list;
}

std::u16string MacroLibrary::name(int slot) const {
    // Out-of-range slots give an empty name, span or zero length instead of failing.
    return validSlot(slot) ? nameOf(slots_, slot) : std::u16string();
}

std::span<const std::uint8_t> MacroLibrary::descriptor(int slot) const {
    return validSlot(slot) ? descriptorOf(slots_, slot) : std::span<const std::uint8_t>();
}

std::span<const std::uint8_t> MacroLibrary::body(int slot) const {
    return validSlot(slot) ? bodyOf(slots_, slot) : std::span<const std::uint8_t>();
}

std::size_t MacroLibrary::length(int slot) const {
    if (!validSlot(slot)) return 0;
    if (options_.lengthInDescriptor) {
        const auto descriptor = descriptorOf(slots_, slot);
        // The first two descriptor bytes hold the length high byte first, as StoreList writes it:
        // 0x01, 0x2C give 300.
        return static_cast<std::size_t>(descriptor[0] << 8 | descriptor[1]);
    }
    // Otherwise this is what OpenMacro or StoreList last recorded; it is 0 after loading.
    return slots_.lengths[static_cast<std::size_t>(slot)];
}

std::vector<std::uint8_t> MacroLibrary::allBytes() const {
    return allBytesOf(slots_);
}

void MacroLibrary::setAllBytes(std::span<const std::uint8_t> bytes) {
    // Unlike ImportAll, nothing is committed, and the current slots are the base, so bytes beyond
    // the input keep their present content.
    slots_ = slotsOfAllBytes(std::move(slots_), bytes);
    closeGaps(slots_);
}

OpenedMacro MacroLibrary::OpenMacro(int slot) {
    OpenedMacro opened;
    if (!validSlot(slot)) return opened;
    const std::span<const std::uint8_t> bytes = bodyOf(slots_, slot);
    const BodyWalk walk = WalkBody(bytes, options_);
    // A body with a byte that is no event code, or without its 0x00, is shown
    // up to where the walk stopped, as if a 0x00 stood there.
    std::size_t end = 0;
    // One past the last event walked; 0 when there is none.
    if (!walk.events.empty()) end = walk.events.back().offset + walk.events.back().size;
    // A length the walk measured is used as is; otherwise one byte is added for the assumed 0x00,
    // so events ending at offset 12 give 13.
    std::size_t length = walk.length ? *walk.length : end + 1;
    if (options_.lengthInDescriptor) {
        // The stored length says how much of the block is the macro; erased
        // flash (0xFFFF) says nothing.
        length = std::min(length, this->length(slot));
    } else {
        // The only state OpenMacro changes is the length that length() later returns.
        slots_.lengths[static_cast<std::size_t>(slot)] = length;
    }
    opened.length = length;
    // A length of 0 or 1 is at most the terminating byte, so list and hex stay empty.
    if (length <= 1) return opened;
    // Hex is cut to the body in case the worked-out length runs past it.
    opened.hex = HexOfBytes(bytes.first(std::min(length, bytes.size())));
    opened.list = RefreshMacroList(bytes, length, options_);
    return opened;
}

Result MacroLibrary::AddMacro(std::u16string_view name) {
    const int used = count();
    // The new macro goes into slot count(), the first free one because used slots have no gaps.
    if (name.empty() || options_.fixedSlots || used >= options_.slotCount) return Ignored(-1);
    const std::u16string_view cut = name.substr(0, options_.maxNameUnits);
    // The check uses the cut name, so a name that only differs past maxNameUnits units is a
    // duplicate.
    if (nameExists(slots_, cut)) return Failed(Status::NameExists, {}, {});
    Slots next = slots_;
    setName(next, used, cut);
    // A free slot may hold leftovers behind its 0x00 (the default library
    // does); a new macro starts from a clean body.
    std::ranges::fill(bodyOf(next, used), 0);
    next.lengths[static_cast<std::size_t>(used)] = 0;
    return commit(std::move(next), used);
}

Result MacroLibrary::RenameMacro(int selected, std::u16string_view name) {
    // Renaming to the current name is refused too, because the selected slot is part of
    // nameExists's search.
    if (name.empty() || selected < 0 || selected >= count()) return Ignored(selected);
    const std::u16string_view cut = name.substr(0, options_.maxNameUnits);
    if (nameExists(slots_, cut)) {
        Result refused = Failed(Status::NameExists, {}, {});
        refused.selection = selected;
        return refused;
    }
    Slots next = slots_;
    setName(next, selected, cut);
    return commit(std::move(next), selected);
}

Result MacroLibrary::DeleteMacro(int selected) {
    const int used = count();
    if (options_.fixedSlots || selected < 0 || selected >= used) return Ignored(selected);
    Slots next = slots_;
    // Every later slot, used or free, moves down by one; reading from slots_ keeps moves from
    // cascading, and the last slot is then zeroed as free.
    for (int slot = selected; slot + 1 < options_.slotCount; ++slot) {
        std::ranges::copy(descriptorOf(slots_, slot + 1), descriptorOf(next, slot).begin());
        std::ranges::copy(bodyOf(slots_, slot + 1), bodyOf(next, slot).begin());
        next.lengths[static_cast<std::size_t>(slot)] =
            slots_.lengths[static_cast<std::size_t>(slot + 1)];
    }
    const int last = options_.slotCount - 1;
    std::ranges::fill(descriptorOf(next, last), 0);
    std::ranges::fill(bodyOf(next, last), 0);
    next.lengths[static_cast<std::size_t>(last)] = 0;
    const int remaining = used - 1;
    // Deleting entry 3 of 5 selects 2, deleting entry 0 selects 0, and deleting the only entry
    // selects none.
    return commit(std::move(next), remaining == 0 ? -1 : std::max(selected - 1, 0));
}

Result MacroLibrary::ClearMacro(int selected) {
    if (selected < 0 || selected >= count()) return Ignored(selected);
    Slots next = slots_;
    // The name is kept, so the slot stays used; the body is filled with clearedBodyByte, not zero.
    std::ranges::fill(bodyOf(next, selected), options_.clearedBodyByte);
    next.lengths[static_cast<std::size_t>(selected)] = 0;
    if (options_.lengthInDescriptor) {
        // Resetting the stored length lets length() and OpenMacro treat the slot as empty.
        descriptorOf(next, selected)[0] = 0;
        descriptorOf(next, selected)[1] = 0;
    }
    return commit(std::move(next), selected);
}

Result MacroLibrary::StoreList(int slot, const EventList& list) {
    if (slot < 0 || slot >= count()) return Ignored(slot);
    // Compiled before anything changes, so TooLong leaves the slot and the file as they were.
    const std::vector<std::uint8_t> bytes = MacroListToData(list, options_);
    if (bytes.size() > options_.bodySize) {
        Result refused = Failed(Status::TooLong, {}, {});
        refused.selection = slot;
        return refused;
    }
    Slots next = slots_;
    const std::span<std::uint8_t> target = bodyOf(next, slot);
    // The block after the compiled bytes is padded with clearedBodyByte.
    std::ranges::fill(target, options_.clearedBodyByte);
    std::ranges::copy(bytes, target.begin());
    next.lengths[static_cast<std::size_t>(slot)] = bytes.size();
    if (options_.lengthInDescriptor) {
        // High byte first: 300 bytes store 0x01 then 0x2C.
        descriptorOf(next, slot)[0] = static_cast<std::uint8_t>(bytes.size() >> 8);
        descriptorOf(next, slot)[1] = static_cast<std::uint8_t>(bytes.size() & 0xFF);
    }
    return commit(std::move(next), slot);
}

Result MacroLibrary::ImportOne(const std::filesystem::path& file, int selected) {
    const int used = count();
    int target = used;
    // One mode overwrites the selected used slot; the other appends at slot count() and keeps the
    // last slot free.
    if (options_.importReplacesSelected) {
        if (selected < 0 || selected >= used) return Ignored(selected);
        target = selected;
    } else if (used >= options_.slotCount - 1) {
        // The last slot is left to New Macro.
        return Ignored(selected);
    }
    std::string error;
    // A single-macro file is one record, descriptor then body; anything longer is not read.
    const auto bytes = ReadUpTo(file, options_.recordSize(), error);
    if (!bytes) return Failed(Status::ReadFailed, file, error);

    Slots next = slots_;
    const std::span<std::uint8_t> descriptor = descriptorOf(next, target);
    const std::span<std::uint8_t> body = bodyOf(next, target);
    std::ranges::fill(descriptor, 0);
    // Appended bodies start zeroed and replaced ones start with clearedBodyByte; that is what a
    // short file leaves after its data.
    std::ranges::fill(body, options_.importReplacesSelected ? options_.clearedBodyByte : 0);
    const std::size_t inDescriptor = std::min(bytes->size(), descriptor.size());
    std::copy_n(bytes->begin(), inDescriptor, descriptor.begin());
    // Bytes past the descriptor fill the body from its start.
    std::copy(bytes->begin() + static_cast<std::ptrdiff_t>(inDescriptor), bytes->end(),
              body.begin());
    // Reset so the length is worked out again when the slot is opened.
    next.lengths[static_cast<std::size_t>(target)] = 0;

    if (!options_.importReplacesSelected) {
        // A record without a name would count as a free slot.
        if (!isUsed(next, target)) return Ignored(selected);
        const std::span<const std::uint8_t> name = descriptor;
        for (int slot = 0; slot < used; ++slot) {
            // Duplicates are found by comparing whole descriptors byte for byte, not decoded
            // names; replace mode does no such check.
            if (std::ranges::equal(descriptorOf(slots_, slot), name)) {
                return Failed(Status::NameExists, {}, {});
            }
        }
    }
    return commit(std::move(next), target);
}

Result MacroLibrary::ImportAll(const std::filesystem::path& file) {
    std::string error;
    const auto bytes = ReadUpTo(file, options_.allFileSize(), error);
    if (!bytes) return Failed(Status::ReadFailed, file, error);
    // Reads over a copy of the current slots, so a short file replaces only the slots it covers
    // before gaps are closed.
    Slots next = slotsOfAllBytes(slots_, *bytes);
    closeGaps(next);
    return commit(std::move(next), -1);
}

Result MacroLibrary::ExportOne(int selected, const std::filesystem::path& typed) const {
    if (selected < 0 || selected >= count()) return Ignored(selected);
    // One record, descriptor then body: the layout ImportOne reads back.
    std::vector<std::uint8_t> record(descriptorOf(slots_, selected).begin(),
                                     descriptorOf(slots_, selected).end());
    const auto bytes = bodyOf(slots_, selected);
    record.insert(record.end(), bytes.begin(), bytes.end());
    const std::filesystem::path target = ExportFileName(typed);
    const std::string error = platform::WriteFileSafely(target, record);
    if (!error.empty()) return Failed(Status::WriteFailed, target, error);
    Result result;
    result.selection = selected;
    return result;
}

Result MacroLibrary::ExportAll(const std::filesystem::path& typed) const {
    const std::filesystem::path target = ExportFileName(typed);
    const std::string error = platform::WriteFileSafely(target, allBytesOf(slots_));
    if (!error.empty()) return Failed(Status::WriteFailed, target, error);
    return {};
}

std::filesystem::path ExportFileName(const std::filesystem::path& typed) {
    std::filesystem::path file = typed;
    file += ".bin";
    return file;
}

std::filesystem::path LibraryFolder(std::string_view orgPath,
                                    const std::filesystem::path& userDataFolder) {
    // An empty path selects the user data folder; any other value is used as the folder as given.
    if (orgPath.empty()) return userDataFolder;
    return std::filesystem::path(orgPath);
}

}  // namespace macro
