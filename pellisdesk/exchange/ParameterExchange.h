#pragma once
// Moving the parameter block and the macro area between the mouse and the
// image: the read after identification, the whole-block write of Apply and
// Confirm, the reset to the default data and the BIN file. Runs on the
// window thread; waits go through the clock.
//
// A read is taken only when every report of it arrived: a read with holes
// would show defaults for the damaged sections and, written back later,
// replace what the mouse holds. Until a complete read (or a reset, or a
// loaded file) the image is not the mouse's, so it is neither written nor
// saved.

#include <filesystem>
#include <optional>
#include <string>

#include "common/platform/clock/Clock.h"
#include "pellisdesk/device/PellisDevice.h"
#include "pellisdesk/exchange/PellisHost.h"
#include "pellisdesk/image/KeyTexts.h"
#include "pellisdesk/image/PellisData.h"

namespace pellis {

// Everything the main window owns of the mouse's configuration.
struct PellisImage {
    ParameterBlock block{};  // as last read, loaded or written
    ParameterData data;
    MacroStore macros;
    KeyTexts keyTexts;
};

// Memory map of the Flash kind.
namespace address {
constexpr uint16_t ParameterBlock = 0x6000;
constexpr uint16_t NameTable = 0x6400;
constexpr uint16_t ParameterBCopy = 0x7000;
constexpr uint16_t UserBreathCopy = 0x7005;
constexpr uint16_t MacroBlocks = 0x8000;
constexpr uint16_t MacroBlock(int k) {
    return static_cast<uint16_t>(MacroBlocks + 0x400 * k);
}
constexpr std::size_t kWritePiece = 256;
}  // namespace address

enum class Outcome {
    Done,
    NoConnection,  // no usable connection or no identified mouse: "The specified device not find"
    NoMouseData,  // nothing complete was read from the mouse: writing or saving would lose its data
    Refused,      // the mouse refused the parameter block command
    Incomplete,   // some report of the transfer was lost
    FileError,    // see message
};

struct ExchangeResult {
    Outcome outcome = Outcome::Done;
    std::string message;  // the file error, for the user
    std::filesystem::path path;
    bool ok() const { return outcome == Outcome::Done; }
};

class ParameterExchange {
public:
    // `defaults` is the default data; `variant` the one the program serves.
    ParameterExchange(PellisDevice& device, platform::Clock& clock, PellisHost& host,
                      PellisImage& image, PellisDataParts defaults, Variant variant);

    // Identification chose the kind; forgetting it ends the connection.
    void SelectKind(MemoryKind kind);
    void ForgetKind();
    MemoryKind kind() const { return kind_; }
    Variant variant() const { return variant_; }
    bool haveMouseData() const { return haveMouseData_; }

    // Fills the image from the default data and shows it (start-up and the
    // no-device view).
    void ShowDefaults();

    ExchangeResult Btn_Read();
    ExchangeResult lastRead() const { return lastRead_; }
    // Apply and Confirm.
    ExchangeResult DownloadParameter();
    // Reset: the default data to the mouse.
    ExchangeResult DefaultParameter();
    // The image as a BIN file named `chosen` + ".bin".
    ExchangeResult SaveBin(const std::filesystem::path& chosen);
    // A BIN file into the image; nothing is written until Apply or Confirm.
    ExchangeResult LoadBin(const std::filesystem::path& path);

    // The pressed look of Apply, Confirm and Reset, and Confirm's wait before
    // the window closes: 11 rounds of 10 ms with event processing.
    void WaitPressed();

private:
    bool connected() const;
    // The window's values assembled into image_.block.
    void assembleFromWindow();
    // Shows `parts` (the block with its own copies of B and user breath).
    void takeWholeData(const PellisDataParts& parts);
    // The erase, the block, the macro area and the reload.
    ExchangeResult writeToMouse(const ParameterBlock& block, const MacroStore& macros,
                                bool rateChanged);
    ExchangeResult readFromMouse();
    template <typename Sequence>
    ExchangeResult runBlocked(bool closeMenus, Sequence&& sequence);

    PellisDevice& device_;
    platform::Clock& clock_;
    PellisHost& host_;
    PellisImage& image_;
    const PellisDataParts defaults_;
    const Variant variant_;
    MemoryKind kind_ = MemoryKind::None;
    bool haveMouseData_ = false;
    // The report rate the mouse runs at, to tell a rate change at write time.
    std::optional<Byte> rateAtMouse_;
    ExchangeResult lastRead_{Outcome::NoConnection, {}, {}};
};

}  // namespace pellis
