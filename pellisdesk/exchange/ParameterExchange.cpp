/*
 * Moves the parameter image between the window, the mouse and .bin files. The kind set by
 * SelectKind decides the transfers. A flash mouse transfers the parameter block, macro blocks,
 * name table and two region copies. An EEPROM mouse transfers the parameter block only.
 * haveMouseData_ records that the image holds a full read, a successful default write or a loaded
 * file, and it gates DownloadParameter and SaveBin. rateAtMouse_ holds the report rate last read
 * from or written to the mouse, so a write can choose between the two reload commands. Mouse
 * operations run with the detection timer stopped, the pages blocked and the busy window shown.
 */
#include "pellisdesk/exchange/ParameterExchange.h"

#include <algorithm>

#include "pellisdesk/image/BinFile.h"

namespace pellis {

namespace {

template <std::size_t N>
std::span<const Byte> Piece(const std::array<Byte, N>& bytes, std::size_t offset) {
    // Takes kWritePiece bytes starting at offset; the caller must keep offset + kWritePiece within
    // N.
    return std::span<const Byte>(bytes).subspan(offset, address::kWritePiece);
}

}  // namespace

ParameterExchange::ParameterExchange(PellisDevice& device, platform::Clock& clock, PellisHost& host,
                                     PellisImage& image, PellisDataParts defaults, Variant variant)
    : device_(device),
      clock_(clock),
      host_(host),
      image_(image),
      defaults_(std::move(defaults)),
      variant_(variant) {}

void ParameterExchange::SelectKind(MemoryKind kind) {
    kind_ = kind;
}

void ParameterExchange::ForgetKind() {
    kind_ = MemoryKind::None;
    haveMouseData_ = false;
    // Without a known rate, the next write uses the plain Reload until a read or write records
    // one.
    rateAtMouse_.reset();
}

bool ParameterExchange::connected() const {
    // A chosen kind alone is not enough; the link must still be usable.
    return kind_ != MemoryKind::None && device_.link().usable();
}

// Pumps events for about 110 ms, in 11 steps of 10 ms.
void ParameterExchange::WaitPressed() {
    for (int i = 0; i < 11; ++i) {
        clock_.sleepMs(10);
        host_.processPendingEvents();
    }
}

template <typename Sequence>
ExchangeResult ParameterExchange::runBlocked(bool closeMenus, Sequence&& sequence) {
    // The undo steps mirror the setup, so the detection timer cannot fire a reconnect during the
    // sequence.
    if (closeMenus) host_.closeMenus();
    host_.stopDetectionTimer();
    host_.blockPages();
    host_.showBusy();
    ExchangeResult result = sequence();
    host_.hideBusy();
    host_.startDetectionTimer();
    host_.unblockPages();
    return result;
}

void ParameterExchange::takeWholeData(const PellisDataParts& parts) {
    image_.block = parts.block;
    image_.macros = parts.macros;
    image_.keyTexts.Clear();
    // Whole data carries no separate copies, so the copied regions are taken from the block
    // itself.
    DistributeParameterBlock(image_.block, variant_, CopiesFrom::Block, image_.data);
    FillKeyTexts(image_.keyTexts, image_.data);
    host_.refreshMacroNames();
    host_.showParameters(kind_);
}

void ParameterExchange::ShowDefaults() {
    takeWholeData(defaults_);
}

ExchangeResult ParameterExchange::Btn_Read() {
    // Even the no-connection result is kept in lastRead_.
    if (!connected()) return lastRead_ = {Outcome::NoConnection, {}, {}};
    host_.stopDetectionTimer();
    // Unlike runBlocked, a read hides the status labels and leaves menus open.
    host_.hideStatusLabels();
    host_.blockPages();
    host_.showBusy();
    lastRead_ = readFromMouse();
    host_.hideBusy();
    host_.startDetectionTimer();
    host_.unblockPages();
    return lastRead_;
}

ExchangeResult ParameterExchange::readFromMouse() {
    const bool flash = kind_ == MemoryKind::Flash;
    ParameterBlock block{};
    const bool accepted = flash ? device_.ReadFlash(address::ParameterBlock, block, true)
                                : device_.ReadEeprom(address::ParameterBlock, block, true);
    // Cleared before the checks, so any failed or partial read leaves downloads and saves
    // disabled.
    haveMouseData_ = false;
    if (!accepted) return {Outcome::Refused, {}, {}};
    // complete becomes false if any transfer, including a refused flash read in the lambda, does
    // not finish.
    bool complete = device_.link().lastTransferComplete();

    // The reads go into local buffers, so an incomplete flash read leaves the image untouched.
    MacroStore macros = image_.macros;
    std::array<Byte, region::ParameterB.length> parameterB{};
    std::array<Byte, region::kUserBreathLength> userBreath{};
    if (flash) {
        auto read = [&](uint16_t at, std::span<Byte> into) {
            // The read is evaluated before && complete, so every area is still read after one
            // fails.
            complete = device_.ReadFlash(at, into, true) && device_.link().lastTransferComplete() &&
                       complete;
        };
        for (int k = 0; k < kMacroCount; ++k) read(address::MacroBlock(k), macros.blocks[k]);
        read(address::NameTable, macros.nameTable);
        read(address::ParameterBCopy, parameterB);
        read(address::UserBreathCopy, userBreath);
    }
    // Holes would be taken for settings; the image stays as it was.
    if (!complete) return {Outcome::Incomplete, {}, {}};

    // The image is committed only once every transfer has completed.
    image_.block = block;
    if (flash) {
        image_.macros = macros;
        image_.data.parameterB = parameterB;
        image_.data.userBreath = userBreath;
        host_.refreshMacroNames();
    }
    image_.keyTexts.Clear();
    DistributeParameterBlock(image_.block, variant_,
                             flash ? CopiesFrom::OwnAddresses : CopiesFrom::Block, image_.data);
    FillKeyTexts(image_.keyTexts, image_.data);
    host_.showParameters(kind_);
    haveMouseData_ = true;
    // Remembered so that the next write can tell whether the rate changed.
    rateAtMouse_ = ReportRate(image_.data);
    return {};
}

void ParameterExchange::assembleFromWindow() {
    host_.takeWindowValues();
    KeyTextsToData(image_.keyTexts, image_.data);
    AssembleParameterBlock(image_.data, variant_, image_.block);
}

ExchangeResult ParameterExchange::DownloadParameter() {
    if (!connected()) return {Outcome::NoConnection, {}, {}};
    if (!haveMouseData_) return {Outcome::NoMouseData, {}, {}};
    return runBlocked(true, [&] {
        // Bytes that the window does not set go out as 0xFF.
        image_.block.fill(0xFF);
        assembleFromWindow();
        host_.applyPointerSettings();
        // With no rate known, the write uses the plain Reload.
        const bool rateChanged = rateAtMouse_ && ReportRate(image_.data) != *rateAtMouse_;
        return writeToMouse(image_.block, image_.macros, rateChanged);
    });
}

ExchangeResult ParameterExchange::DefaultParameter() {
    if (!connected()) return {Outcome::NoConnection, {}, {}};
    return runBlocked(true, [&] {
        // Works on a copy, so defaults_ stays unchanged.
        const PellisDataParts fresh = defaults_;
        takeWholeData(fresh);
        const bool rateChanged = rateAtMouse_ && ReportRate(image_.data) != *rateAtMouse_;
        ExchangeResult result = writeToMouse(fresh.block, fresh.macros, rateChanged);
        // Only a complete write counts as mouse data; a refused or partial write disables download
        // and save.
        haveMouseData_ = result.ok();
        return result;
    });
}

ExchangeResult ParameterExchange::writeToMouse(const ParameterBlock& block,
                                               const MacroStore& macros, bool rateChanged) {
    const bool flash = kind_ == MemoryKind::Flash;
    bool erased = false;
    // Erasing comes first; a failed erase is recorded but the writes still follow.
    if (flash) erased = device_.EraseMacroArea();

    const bool accepted = flash ? device_.WriteFlash(address::ParameterBlock, block, true)
                                : device_.WriteEeprom(address::ParameterBlock, block, true);
    bool complete = accepted && device_.link().lastTransferComplete();

    // Once the sectors are erased the macros and names exist only here: they
    // are written back even when the block itself was refused.
    if (flash && (accepted || erased)) {
        auto write = [&](uint16_t at, std::span<const Byte> bytes) {
            complete = device_.WriteFlash(at, bytes, true) &&
                       device_.link().lastTransferComplete() && complete;
        };
        // The name table goes out in kWritePiece pieces at consecutive addresses: NameTable,
        // NameTable + kWritePiece, and so on.
        for (std::size_t piece = 0; piece < kNameTableSize; piece += address::kWritePiece)
            write(static_cast<uint16_t>(address::NameTable + piece),
                  Piece(macros.nameTable, piece));
        for (int k = 0; k < kMacroCount; ++k)
            for (std::size_t piece = 0; piece < kMacroBlockSize; piece += address::kWritePiece)
                write(static_cast<uint16_t>(address::MacroBlock(k) + piece),
                      Piece(macros.blocks[k], piece));
        // The ParameterB and user-breath copies are cut from the block just written, at their
        // block offsets.
        write(address::ParameterBCopy, std::span<const Byte>(block).subspan(
                                           region::ParameterB.offset, region::ParameterB.length));
        write(address::UserBreathCopy,
              std::span<const Byte>(block).subspan(OffsetsOf(variant_).userBreath,
                                                   region::kUserBreathLength));
    }
    // A refused block skips the reload, even though the macro area may have been written.
    if (!accepted) return {Outcome::Refused, {}, {}};

    // A changed report rate needs the two-step reload instead of Reload.
    if (rateChanged)
        device_.ReloadAfterRateChange();
    else
        device_.Reload();
    // The recorded rate is taken from the block even when some transfer was incomplete.
    rateAtMouse_ = block[region::ParameterB.offset + field::ReportRate];
    if (!complete) return {Outcome::Incomplete, {}, {}};
    return {};
}

ExchangeResult ParameterExchange::SaveBin(const std::filesystem::path& chosen) {
    if (!connected()) return {Outcome::NoConnection, {}, {}};
    if (!haveMouseData_) return {Outcome::NoMouseData, {}, {}};
    assembleFromWindow();
    // The EEPROM kind has no macro area: the file says so with erased bytes.
    if (kind_ == MemoryKind::Eeprom) image_.macros.FillErased();
    PellisDataParts parts{image_.block, image_.macros};
    const BinFileResult saved = SaveBinFile(chosen, parts);
    // On failure, the message and path come from SaveBinFile.
    if (!saved.ok) return {Outcome::FileError, saved.message, saved.path};
    return {Outcome::Done, {}, saved.path};
}

ExchangeResult ParameterExchange::LoadBin(const std::filesystem::path& path) {
    if (!connected()) return {Outcome::NoConnection, {}, {}};
    const BinLoad load = LoadBinFile(path);
    if (!load.result.ok) return {Outcome::FileError, load.result.message, path};
    // Loading only fills the image and window; nothing is sent to the mouse until a download.
    takeWholeData(*load.parts);
    haveMouseData_ = true;
    return {Outcome::Done, {}, path};
}

}  // namespace pellis
