/*
 * Carries out a parsed Request against the mouse and returns one of the exit codes. RunRequest
 * answers help and version directly and lists mice by scanning HID devices without a session.
 * Before any connection it checks a BIN file or a button function. Every other verb then builds a
 * Connected, whose open() finds, identifies and reads the mouse and turns the session's callbacks
 * into an exit code. get and set work on the live copy that readLive() reads; set writes through
 * the session's live writer or its memory writes, then reads back and fails when the mouse did not
 * keep the change. Load, reset and a report-rate change restart the mouse and need a fresh
 * complete read afterwards.
 */
#include "orvandesk/cli/Commands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "common/keys/FunctionNames.h"
#include "common/platform/file/SafeFile.h"
#include "orvandesk/cli/FunctionText.h"
#include "orvandesk/cli/ProgramData.h"
#include "orvandesk/device/OrvanCommands.h"
#include "orvandesk/image/BinFile.h"
#include "orvandesk/image/FieldCodec.h"
#include "orvandesk/image/ImageLayout.h"
#include "orvandesk/image/SectionCheck.h"
#include "orvandesk/image/Settings.h"
#include "orvandesk/lighting/LightingRules.h"
#include "orvandesk/performance/DpiRules.h"
#include "orvandesk/session/OrvanSession.h"

namespace orvanctl {

namespace {

using orvan::Byte;
namespace field = orvan::field;
using LiveCopy = std::array<Byte, orvan::kLiveWritable>;

// Writes two uppercase digits per byte, with the separator only between bytes: {0x0A, 0xFF} with "
// " gives "0A FF". digits holds the two characters plus the terminator.
std::string Hex(std::span<const Byte> bytes, const char* separator = "") {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        if (i > 0) out += separator;
        out += digits;
    }
    return out;
}

// Masks to 16 bits and prints four lowercase digits: 0x1A2B gives "1a2b", and 0x41A2B also gives
// "1a2b".
std::string Hex4(unsigned value) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04x", value & 0xFFFFu);
    return digits;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A value that is not an array is written as an object; every caller here passes either an array
// or an object.
void PrintJson(std::ostream& out, const QJsonValue& value) {
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    out << doc.toJson(QJsonDocument::Indented).toStdString();
}

// --- Finding the mouse without connecting: `list`

struct FoundMouse {
    // The path that hid.enumerate() or hid.inaccessible() reported.
    std::string node;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string memoryKind;  // "I2C" when the identity reply says so
    // Whether a read-write open of the node succeeded.
    bool accessible = false;
};

// The first pass keeps each device that can be opened for query, has the wanted ids and has 8-byte
// feature reports. The second pass adds the devices with these ids that the system reports as not
// openable and that the first pass has not listed. A device that cannot even be opened for query
// therefore appears only through the second pass.
std::vector<FoundMouse> FindMice(platform::HidSystem& hid, uint16_t vendorId, uint16_t productId) {
    std::vector<FoundMouse> found;
    for (const std::string& path : hid.enumerate()) {
        const auto handle = hid.open(path, platform::HidAccess::Query);
        if (!handle) continue;
        platform::HidAttributes attributes;
        platform::HidCaps caps;
        if (!handle->attributes(attributes) || !handle->capabilities(caps)) continue;
        if (attributes.vendorId != vendorId || attributes.productId != productId ||
            caps.featureReportByteLength != 8)
            continue;
        FoundMouse mouse{path, attributes.vendorId, attributes.productId, "unknown", false};
        // The identity query the program opens every mouse with; it changes nothing.
        const std::array<uint8_t, 8> query{device::REPORT_COMMAND, orvan::DEVICE_INFO};
        std::array<uint8_t, 8> reply{device::REPORT_DATA};
        // The memory kind becomes I2C only when both transfers succeed and the reply's bytes match
        // the pattern tested here; otherwise it stays "unknown".
        if (handle->setFeature(query) && handle->getFeature(reply) && reply[1] < 0x40 &&
            reply[2] == 0x3A && reply[3] == 0xC0)
            mouse.memoryKind = orvan::kKindI2C;
        // Only whether a read-write open succeeds is kept; the handle itself is not stored.
        mouse.accessible = hid.open(path, platform::HidAccess::ReadWrite) != nullptr;
        found.push_back(mouse);
    }
    for (const std::string& path : hid.inaccessible(vendorId, productId)) {
        // Matching is by path, so a device already found is not listed twice.
        const bool listed = std::any_of(found.begin(), found.end(),
                                        [&](const FoundMouse& m) { return m.node == path; });
        if (!listed) found.push_back({path, vendorId, productId, "unknown", false});
    }
    return found;
}

// --- A session connected to the mouse

class Connected : public orvan::SessionHost, public orvan::SessionObserver {
public:
    // Registers as host and observer first, so that the session's later work reports to the flags
    // below. The texts hook lets key names be looked up in the program's languages, and the
    // detection interval is 24 * 3600 * 1000 ms, one day.
    Connected(Environment& env, ProgramData& data)
        : env_(env),
          data_(data),
          // The detection timer never runs: there is no event loop.
          session_(env.hid, *env.clock, 24 * 3600 * 1000) {
        session_.setHost(this);
        session_.addObserver(this);
        session_.assignment().context().texts = [&data](std::string_view id) {
            return data.languages.LanguageText(id);
        };
        session_.configure(data.defaults, static_cast<uint8_t>(data.org.revManuId),
                           static_cast<uint8_t>(data.org.revProId));
        session_.assignment().setModeBCheckLeftKey(data.org.modeBCheckLeftKey == 1);
    }
    // Closes while still registered and only then detaches, so the session keeps no pointer to
    // this object once it is destroyed.
    ~Connected() override {
        session_.close();
        session_.removeObserver(this);
        session_.setHost(nullptr);
    }
    Connected(const Connected&) = delete;
    Connected& operator=(const Connected&) = delete;

    orvan::OrvanSession& session() { return session_; }
    uint16_t vendorId() { return static_cast<uint16_t>(session_.connection().config().vendorId); }
    uint16_t productId() { return static_cast<uint16_t>(session_.connection().config().productId); }
    std::optional<uint16_t> patchCheck() const { return patchCheck_; }
    std::pair<uint8_t, uint8_t> ids() const { return ids_; }

    // Finds, identifies and reads the mouse at once (no settling wait: the
    // mouse is already there). kExitOk when its image is read completely.
    int open(std::ostream& err) {
        // reads_ is cleared so that only an image read caused by this ReFindDev counts;
        // connectedState refuses when none arrived.
        reads_ = 0;
        session_.connection().ReFindDev();
        return connectedState(err, "No mouse found");
    }

    // After a restart: the mouse must be back and read again.
    int reconnected(std::ostream& err) {
        // Does not clear reads_: callers clear it with beforeRestart() before the action that
        // restarts the mouse, so only reads after that point count.
        return connectedState(err, "The mouse did not come back after its restart");
    }
    void beforeRestart() { reads_ = 0; }

    // The mouse's working copy: the settings it uses now, live changes included.
    std::optional<LiveCopy> readLive() {
        // Reads from offset 0 into kLiveWritable bytes; a transfer that left gaps counts as a
        // failure just like a failed read.
        LiveCopy live{};
        if (!session_.device().ReadLiveBlock(0, 0, live) || !session_.link().lastTransferComplete())
            return std::nullopt;
        return live;
    }

private:
    // The checks run most specific first. An identity refusal or rejected ids outrank a failed
    // read, which outranks a missing connection. A usable connection the session did not detect as
    // I2C is refused, and success still needs at least one complete image read. Reordering the
    // checks would change which exit code and message the user sees.
    int connectedState(std::ostream& err, const char* noMouse) {
        if (identityRefused_) {
            err << data_.text("Str102") << "\n";
            return kExitRefused;
        }
        if (idsRejected_) {
            err << data_.text("Str107") << "\n";
            return kExitRefused;
        }
        if (readFailed_) {
            err << "Reading the mouse's memory failed\n";
            return kExitDeviceFailed;
        }
        if (!session_.connectionUsable()) {
            // With no usable connection, the system's list of unopenable devices with these ids
            // tells a permission problem (exit 4) from an absent mouse (exit 3).
            const auto blocked = env_.hid->inaccessible(vendorId(), productId());
            if (!blocked.empty()) {
                err << "The mouse is at " << blocked.front()
                    << " but this user may not open it; install the udev rule "
                       "(see orvanctl(1), section FILES)\n";
                return kExitNoAccess;
            }
            err << noMouse << " (" << Hex4(vendorId()) << ":" << Hex4(productId()) << ")\n";
            return kExitNoMouse;
        }
        if (!session_.detectedI2c()) {
            err << "The device did not answer as an Orvan mouse\n";
            return kExitRefused;
        }
        if (reads_ == 0 || !readComplete_) {
            err << "Reading the mouse's memory failed\n";
            return kExitDeviceFailed;
        }
        return kExitOk;
    }

    // --- SessionHost
    void showIdsRejected() override { idsRejected_ = true; }
    // --- SessionObserver
    void imageDistributed(orvan::ImageEvent event, bool) override {
        // Only ReadFromMouse events count, and readComplete_ follows the latest such read, so a
        // later complete read replaces an earlier incomplete one.
        if (event != orvan::ImageEvent::ReadFromMouse) return;
        ++reads_;
        // A read with holes must not be saved or written back.
        readComplete_ = session_.link().lastTransferComplete();
    }
    void identityRefused() override { identityRefused_ = true; }
    // Once identified, the mouse is lost only by an image read that failed.
    void mouseLost() override { readFailed_ = readFailed_ || identified_; }
    // Sets identified_, which from then on turns a lost mouse into a failed read.
    void idsRead(uint8_t manufacturerId, uint8_t productId) override {
        ids_ = {manufacturerId, productId};
        identified_ = true;
    }
    void patchCheckRead(uint16_t check) override { patchCheck_ = check; }

    Environment& env_;
    ProgramData& data_;
    orvan::OrvanSession session_;
    // Image reads since the last open() or beforeRestart().
    int reads_ = 0;
    bool readComplete_ = false;
    // These flags are set by the callbacks and never cleared here, so a refusal or failure seen
    // once decides every later connectedState check.
    bool identityRefused_ = false;
    bool idsRejected_ = false;
    bool identified_ = false;
    bool readFailed_ = false;
    // Empty when the mouse never reported a patch check; info then prints an empty value.
    std::optional<uint16_t> patchCheck_;
    // Holds 0xFF, 0xFF until the mouse reports its ids.
    std::pair<uint8_t, uint8_t> ids_{0xFF, 0xFF};
};

// --- What the settings hold

int LevelCount(const LiveCopy& live) {
    // CpiSteps holds the level count minus one, so 3 gives 4 levels; any value above 7 counts as
    // all kDpiLevels levels.
    return live[field::CpiSteps] <= 7 ? live[field::CpiSteps] + 1 : orvan::kDpiLevels;
}

// 0 for a level without a value.
int DpiOfLevel(const LiveCopy& live, int level) {
    // The four bytes at CpiLevels hold the levels' value indices. CpiLevelIndex picks the one for
    // this level, and CpiValueOf turns it into a DPI.
    const std::span<const Byte, 4> levels(live.data() + field::CpiLevels, 4);
    return orvan::CpiValueOf(orvan::CpiLevelIndex(levels, level));
}

int CurrentKeySet(const LiveCopy& live) {
    // A low nibble of 0..2 is key set 1..3; any other nibble falls back to key set 1.
    const int k = live[field::ProfileSelect] & 0x0F;
    return k <= 2 ? k + 1 : 1;
}

std::string ColourText(const LiveCopy& live, std::size_t offset) {
    return Hex(std::span<const Byte>(live.data() + offset, 3));
}

std::string KeySetName(const ProgramData& data, int keySet) {
    // The key set's name comes from the program texts, looked up by the key set number through
    // TextIdName.
    return data.text(keys::TextIdName(3 + keySet));
}

struct ButtonView {
    std::string name;
    std::string code;
};

ButtonView Button(orvan::OrvanSession& session, int keySet, int button) {
    // The session's assignment numbers key sets from 0, the command line from 1.
    return {Utf8(session.assignment().name(keySet - 1, button)),
            session.assignment().code(keySet - 1, button)};
}

// --- Commands

int List(Environment& env, const ProgramData& data, bool json, std::ostream& out,
         std::ostream& err) {
    // Mice are looked for by the USB ids of the first default image.
    const auto config = orvan::ConnectionConfig::fromDefaultImage(data.defaults[0], 0, 0);
    const auto mice = FindMice(*env.hid, static_cast<uint16_t>(config.vendorId),
                               static_cast<uint16_t>(config.productId));
    if (json) {
        QJsonArray list;
        for (const auto& m : mice) {
            list.append(QJsonObject{{"node", Q(m.node)},
                                    {"vendorId", Q(Hex4(m.vendorId))},
                                    {"productId", Q(Hex4(m.productId))},
                                    {"memoryKind", Q(m.memoryKind)},
                                    {"accessible", m.accessible}});
        }
        PrintJson(out, list);
    } else {
        for (const auto& m : mice) {
            out << m.node << "  " << Hex4(m.vendorId) << ":" << Hex4(m.productId) << "  "
                << m.memoryKind << "  " << (m.accessible ? "accessible" : "not accessible") << "\n";
        }
    }
    // The empty list or JSON array is still printed before this error. When mice were found but
    // none opened read-write, the result is kExitNoAccess instead of success.
    if (mice.empty()) {
        err << "No mouse found (" << Hex4(static_cast<uint16_t>(config.vendorId)) << ":"
            << Hex4(static_cast<uint16_t>(config.productId)) << ")\n";
        return kExitNoMouse;
    }
    const bool any =
        std::any_of(mice.begin(), mice.end(), [](const FoundMouse& m) { return m.accessible; });
    return any ? kExitOk : kExitNoAccess;
}

int Info(Connected& c, Environment& env, const ProgramData& data, bool json, std::ostream& out,
         std::ostream& err) {
    auto& session = c.session();
    // The live copy is required. The identity query after it is optional: when it fails, the
    // identity prints as seven zero bytes.
    const auto live = c.readLive();
    if (!live) {
        err << "Reading the mouse's settings failed\n";
        return kExitDeviceFailed;
    }
    std::array<Byte, 7> identity{};
    if (session.device().QueryDeviceInfo()) {
        const auto& chunk = session.link().chunk();
        std::copy_n(chunk.begin(), identity.size(), identity.begin());
    }
    std::string node;
    // The node is the last accessible mouse with the connected ids, and stays empty when none is
    // accessible.
    for (const auto& m : FindMice(*env.hid, c.vendorId(), c.productId()))
        if (m.accessible) node = m.node;
    const auto& memory = session.image().working;
    std::string product;
    // The product name runs up to a 0 or 0xFF byte or to the field's size; bytes outside printable
    // ASCII become '?'.
    for (std::size_t i = 0; i < field::kUsbProductStringSize; ++i) {
        const Byte b = memory[field::UsbProductString + i];
        if (b == 0 || b == 0xFF) break;
        product.push_back(b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '?');
    }
    const int keySet = CurrentKeySet(*live);
    // A CurrentCpi of 0..7 is level 1..8; any larger value gives 0, and then no DPI is shown.
    const int level = (*live)[field::CurrentCpi] <= 7 ? (*live)[field::CurrentCpi] + 1 : 0;
    // Hex4 prints lowercase, so the check is uppercased for display; it is empty when the mouse
    // never reported one.
    const std::string patch = c.patchCheck() ? Hex4(*c.patchCheck()) : std::string();
    std::string patchUpper = patch;
    std::transform(patchUpper.begin(), patchUpper.end(), patchUpper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    const auto [manufacturerId, productId] = c.ids();
    // The memory kind is always I2C here, because open() refused any mouse the session did not
    // detect as I2C.
    if (json) {
        PrintJson(out, QJsonObject{
                           {"node", Q(node)},
                           {"product", Q(product)},
                           {"vendorId", Q(Hex4(c.vendorId()))},
                           {"productId", Q(Hex4(c.productId()))},
                           {"identity", Q(Hex(identity, " "))},
                           {"memoryKind", Q(orvan::kKindI2C)},
                           {"manufacturerId", manufacturerId},
                           {"mouseProductId", productId},
                           {"patchCheck", Q(patchUpper)},
                           {"keySet", keySet},
                           {"keySetName", Q(KeySetName(data, keySet))},
                           {"dpiLevel", level},
                           {"dpi", level > 0 ? DpiOfLevel(*live, level) : 0},
                       });
        return kExitOk;
    }
    out << "node: " << node << "\n"
        << "product: " << product << "\n"
        << "usb-ids: " << Hex4(c.vendorId()) << ":" << Hex4(c.productId()) << "\n"
        << "identity: " << Hex(identity, " ") << "\n"
        << "memory-kind: " << orvan::kKindI2C << "\n"
        << "manufacturer-id: " << int{manufacturerId} << "\n"
        << "mouse-product-id: " << int{productId} << "\n"
        << "patch-check: " << patchUpper << "\n"
        << "key-set: " << keySet << " (" << KeySetName(data, keySet) << ")\n"
        << "dpi-level: " << level;
    if (level > 0) out << " (" << DpiOfLevel(*live, level) << " DPI)";
    out << "\n";
    return kExitOk;
}

int Dump(Connected& c, const std::string& file, std::ostream& out, std::ostream& err) {
    // The connection has just read the whole image; open() refused a read with holes.
    const std::string problem = platform::WriteFileSafely(file, c.session().image().working);
    // An empty result means the working image was written to the file as it is; any other result
    // is the message to print.
    if (!problem.empty()) {
        err << problem << "\n";
        return kExitFile;
    }
    out << "Saved the mouse's memory to " << file << "\n";
    return kExitOk;
}

int Load(Connected& c, const std::string& file, std::ostream& out, std::ostream& err) {
    // reads_ is cleared first, so reconnected() succeeds only if the mouse is read again after the
    // load; the file was already checked in RunRequest.
    c.beforeRestart();
    const orvan::BinFileResult result = c.session().LoadBin(file);
    if (!result.ok) {
        err << result.message << "\n";
        return kExitFile;
    }
    if (const int code = c.reconnected(err); code != kExitOk) return code;
    out << "Loaded " << file << " into the mouse\n";
    return kExitOk;
}

int Reset(Connected& c, int n, std::ostream& out, std::ostream& err) {
    // As with load, only a read after the default image is written counts for reconnected().
    c.beforeRestart();
    c.session().RestoreDefaultImage(n);
    if (const int code = c.reconnected(err); code != kExitOk) return code;
    out << "Wrote default configuration " << n << " to the mouse\n";
    return kExitOk;
}

// --- get

struct Selection {
    Field field;
    int index;   // 0: all
    int keySet;  // 0: the current one (buttons)
};

// With index 0 every button from 1 to kButtonCount is listed, otherwise only that button, under
// one key set's number and name.
QJsonValue JsonButtons(Connected& c, const ProgramData& data, int keySet, int index) {
    QJsonArray buttons;
    for (int b = 1; b <= orvan::kButtonCount; ++b) {
        if (index != 0 && b != index) continue;
        const ButtonView v = Button(c.session(), keySet, b);
        buttons.append(QJsonObject{{"button", b}, {"name", Q(v.name)}, {"code", Q(v.code)}});
    }
    return QJsonObject{
        {"keySet", keySet}, {"keySetName", Q(KeySetName(data, keySet))}, {"buttons", buttons}};
}

int Get(Connected& c, const ProgramData& data, const Request& r, std::ostream& out,
        std::ostream& err) {
    // Text lines are written setting by setting while the JSON object is built alongside; with
    // --json no text is written and the object is printed once at the end.
    const auto liveRead = c.readLive();
    if (!liveRead) {
        err << "Reading the mouse's settings failed\n";
        return kExitDeviceFailed;
    }
    const LiveCopy& live = *liveRead;
    const bool all = r.field == Field::All;
    auto wants = [&](Field f) { return all || r.field == f; };
    // Index 0 means every level, colour or button; get without a setting ignores the index.
    auto wantsIndex = [&](int i) { return all || r.index == 0 || r.index == i; };
    const std::string ledType(orvan::LedTypeString(orvan::LedTypeOfLedMode(live[field::LedMode])));
    const int effect = live[field::LedMode] & 0x0F;
    // ReportRateOption gives a 1-based option, hence the -1 when indexing kReportRates.
    const int rate = orvan::kReportRates[static_cast<std::size_t>(
        orvan::ReportRateOption(live[field::Option0]) - 1)];
    std::vector<int> keySets;
    // An explicit --key-set shows that set only, get without a setting shows all three, and get
    // button without --key-set shows the current one.
    if (r.keySet != 0) {
        keySets = {r.keySet};
    } else if (all) {
        keySets = {1, 2, 3};
    } else {
        keySets = {CurrentKeySet(live)};
    }

    QJsonObject json;
    if (wants(Field::DpiLevels)) {
        json["dpiLevels"] = LevelCount(live);
        if (!r.json) out << "dpi-levels: " << LevelCount(live) << "\n";
    }
    if (wants(Field::Dpi)) {
        QJsonArray values;
        for (int level = 1; level <= orvan::kDpiLevels; ++level) {
            if (!wantsIndex(level)) continue;
            const int dpi = DpiOfLevel(live, level);
            // A level without a value is null in JSON and "none" in text.
            values.append(
                QJsonObject{{"level", level}, {"dpi", dpi > 0 ? QJsonValue(dpi) : QJsonValue()}});
            if (!r.json) {
                out << "dpi " << level << ": " << (dpi > 0 ? std::to_string(dpi) : "none") << "\n";
            }
        }
        json["dpi"] = values;
    }
    if (wants(Field::CurrentDpi)) {
        const int level = live[field::CurrentCpi] <= 7 ? live[field::CurrentCpi] + 1 : 0;
        json["currentDpi"] = level;
        if (!r.json) out << "current-dpi: " << level << "\n";
    }
    if (wants(Field::ReportRate)) {
        json["reportRate"] = rate;
        if (!r.json) out << "report-rate: " << rate << "\n";
    }
    if (wants(Field::LedEffect)) {
        const std::string name = LedEffectName(ledType, effect);
        json["ledType"] = Q(ledType);
        json["ledEffect"] = QJsonObject{{"number", effect}, {"name", Q(name)}};
        if (!r.json) {
            out << "led-type: " << ledType << "\n"
                << "led-effect: " << effect << (name.empty() ? "" : " " + name) << "\n";
        }
    }
    if (wants(Field::LedColour)) {
        QJsonArray colours;
        for (int k = 1; k <= orvan::lighting::kColourCount; ++k) {
            if (!wantsIndex(k)) continue;
            const std::string rgb =
                ColourText(live, orvan::ColourOffset(static_cast<std::size_t>(k)));
            colours.append(QJsonObject{{"colour", k}, {"rgb", Q(rgb)}});
            if (!r.json) out << "led-colour " << k << ": " << rgb << "\n";
        }
        json["ledColours"] = colours;
    }
    if (wants(Field::DpiColour)) {
        QJsonArray colours;
        for (int level = 1; level <= orvan::kDpiLevels; ++level) {
            if (!wantsIndex(level)) continue;
            const std::string rgb =
                ColourText(live, orvan::CpiColourOffset(static_cast<std::size_t>(level)));
            colours.append(QJsonObject{{"level", level}, {"rgb", Q(rgb)}});
            if (!r.json) out << "dpi-colour " << level << ": " << rgb << "\n";
        }
        json["dpiColours"] = colours;
    }
    if (wants(Field::Button)) {
        QJsonArray sets;
        for (int k : keySets) {
            sets.append(JsonButtons(c, data, k, all ? 0 : r.index));
            if (r.json) continue;
            for (int b = 1; b <= orvan::kButtonCount; ++b) {
                // The same filter JsonButtons applies, repeated for the text lines.
                if (!all && r.index != 0 && b != r.index) continue;
                const ButtonView v = Button(c.session(), k, b);
                out << "button " << b << " --key-set " << k << ": "
                    << (v.name.empty() ? "(no name)" : v.name) << " [" << v.code << "]\n";
            }
        }
        json["keySets"] = sets;
        json["currentKeySet"] = CurrentKeySet(live);
    }
    if (r.json) PrintJson(out, json);
    return kExitOk;
}

// --- set

// The vendor section's check byte, in the working image that goes to memory.
void RecomputeVendorCheck(orvan::WorkingImage& image) {
    // The check byte is computed over the image's first Vendor.length - 1 bytes and stored at the
    // section's check offset. Set calls this after changing Option0 and before writing the whole
    // image.
    image[orvan::region::Vendor.checkOffset()] = orvan::SectionCheckByte(
        std::span<const Byte>(image).first(orvan::region::Vendor.length - 1));
}

int RuleRefused(std::ostream& err, const std::string& message) {
    err << message << "\n";
    return kExitRule;
}

// The mouse must hold what was sent: a write it did not take is a failure.
int Confirm(bool taken, std::ostream& err) {
    if (taken) return kExitOk;
    err << "The mouse did not take the change\n";
    return kExitDeviceFailed;
}

int SetButton(Connected& c, const ProgramData& data, const Request& r, const LiveCopy& live,
              std::ostream& err) {
    // The key context is refreshed from the session before the function text is resolved, so names
    // are checked against this mouse. Menu items go through AssignItem, which applies the key
    // page's Left Key rule itself; raw codes check that rule here by the function's name. Either
    // way the profiles are then written, read back from memory and compared with the image's
    // section.
    auto& session = c.session();
    auto& assignment = session.assignment();
    session.refreshKeyContext();
    // The assignment numbers key sets from 0.
    const int keySet = (r.keySet != 0 ? r.keySet : CurrentKeySet(live)) - 1;
    const FunctionChoice choice = ResolveFunction(r.function, assignment.context());
    if (const auto* error = std::get_if<FunctionError>(&choice)) {
        err << error->message << "\n";
        return kExitUsage;
    }
    if (const auto* item = std::get_if<MenuItemChoice>(&choice)) {
        // The window's menu: the Left Key rule of the key page.
        const orvan::AssignResult result =
            assignment.AssignItem(orvan::AssignView::KeyPage, keySet, r.index, item->item);
        if (result == orvan::AssignResult::Refused) return RuleRefused(err, data.text("Str108"));
        if (result == orvan::AssignResult::NoCode)
            return RuleRefused(err, "This mouse does not offer \"" + r.function + "\"");
    } else {
        const auto& code = std::get<CodeChoice>(choice);
        const std::u16string name = keys::FunctionName(code.code, assignment.context());
        if (assignment.LeftKeyRuleApplies(orvan::AssignView::KeyPage, keySet) &&
            !assignment.KeepsLeftKey(keySet, r.index, name))
            return RuleRefused(err, data.text("Str108"));
        if (code.combination) {
            assignment.ApplyCombination(keySet, r.index, code.code);
        } else {
            assignment.StoreCode(keySet, r.index, code.code);
        }
    }
    session.WriteProfiles();
    // The key tables as the mouse now stores them.
    std::array<Byte, orvan::region::Profiles.length> stored{};
    // A read that left gaps counts as not taken, just like a failed read.
    const bool read =
        session.device().ReadDeviceMemory(orvan::region::Profiles.offset, stored, false) &&
        session.link().lastTransferComplete();
    const auto wanted = session.image().data.section(orvan::region::Profiles);
    return Confirm(read && std::equal(stored.begin(), stored.end(), wanted.begin()), err);
}

int Set(Connected& c, const ProgramData& data, const Request& r, std::ostream& err) {
    auto& session = c.session();
    const auto liveRead = c.readLive();
    if (!liveRead) {
        err << "Reading the mouse's settings failed\n";
        return kExitDeviceFailed;
    }
    const LiveCopy& live = *liveRead;
    // Each case writes through the live writer and records in expect the bytes the working copy
    // must then hold. After the switch the live copy is read again and every expected byte
    // compared. Cases that refuse, restart or delegate return early instead.
    auto& writer = session.live();
    // What the working copy must hold afterwards: offset and bytes.
    std::vector<std::pair<std::size_t, Byte>> expect;

    switch (r.field) {
        case Field::DpiLevels:
            writer.set(orvan::setting::DpiSteps, static_cast<Byte>(r.number - 1));
            expect = {{field::CpiSteps, static_cast<Byte>(r.number - 1)}};
            break;
        case Field::Dpi: {
            const auto* at =
                std::find(std::begin(orvan::kCpiValues), std::end(orvan::kCpiValues), r.number);
            // The parser already checked r.number against kCpiValues, so the search succeeds and
            // index is the value's position.
            const auto index = static_cast<Byte>(at - std::begin(orvan::kCpiValues));
            const std::size_t address = orvan::CpiPairAddress(r.index);
            const Byte old = live[address];
            // Each pair byte holds two levels' value indices: odd levels in the low nibble, even
            // levels in the high. For level 3, index 5 and old byte 0x42, the result is 0x45; for
            // level 4 with the same inputs, it is 0x52.
            const Byte pair = r.index % 2 == 1 ? static_cast<Byte>((old & 0xF0) | index)
                                               : static_cast<Byte>((old & 0x0F) | (index << 4));
            writer.set(orvan::setting::DpiLevelPair(r.index), pair);
            // The mouse takes a level's new value when its current level is
            // switched away and back, as the advanced page does it.
            const int current = std::min<int>(live[field::CurrentCpi], 7);
            writer.set(orvan::setting::CurrentDpi,
                       static_cast<Byte>(current > 0 ? current - 1 : current + 1));
            writer.set(orvan::setting::CurrentDpi, static_cast<Byte>(current));
            expect = {{address, pair}, {field::CurrentCpi, static_cast<Byte>(current)}};
            break;
        }
        case Field::CurrentDpi:
            // With CpiSteps 3 (four levels in use), current-dpi 6 is refused with exit 7 and
            // nothing is written.
            if (r.number > LevelCount(live)) {
                return RuleRefused(err, "DPI level " + std::to_string(r.number) +
                                            " is not in use; the mouse uses " +
                                            std::to_string(LevelCount(live)) + " levels");
            }
            writer.set(orvan::setting::CurrentDpi, static_cast<Byte>(r.number - 1));
            expect = {{field::CurrentCpi, static_cast<Byte>(r.number - 1)}};
            break;
        case Field::ReportRate: {
            const auto* at =
                std::find(orvan::kReportRates.begin(), orvan::kReportRates.end(), r.number);
            // option is the rate's 1-based position in kReportRates, the same numbering
            // ReportRateOption reads.
            const int option = static_cast<int>(at - orvan::kReportRates.begin()) + 1;
            const Byte option0 = orvan::WithReportRateOption(live[field::Option0], option);
            writer.set(orvan::setting::ReportRate, option0);
            // When the option is unchanged, the live write alone is checked, like the other
            // settings.
            if (orvan::ReportRateOption(live[field::Option0]) == option) {
                expect = {{field::Option0, option0}};
                break;
            }
            // The mouse takes a new rate only from power-up, and a restart
            // loads the working copy from memory: the rate goes into memory
            // too, with the rest of the image as just read.
            auto& image = session.image().working;
            // The new Option0 goes into the image just read, so every other byte is written back
            // as the mouse already held it.
            image[field::Option0] = option0;
            RecomputeVendorCheck(image);
            c.beforeRestart();
            session.WriteWholeImage();
            if (const int code = c.reconnected(err); code != kExitOk) return code;
            const auto after = c.readLive();
            return Confirm(after && (*after)[field::Option0] == option0, err);
        }
        case Field::LedEffect: {
            const auto type = orvan::LedTypeOfLedMode(live[field::LedMode]);
            if (!orvan::lighting::EffectDefined(type, r.number)) {
                return RuleRefused(err, "The LED type " + std::string(orvan::LedTypeString(type)) +
                                            " has no effect " + std::to_string(r.number));
            }
            // LedModeForOption takes a 1-based option, hence number + 1, and is given the current
            // mode byte to build the new one from.
            const Byte mode = orvan::lighting::LedModeForOption(live[field::LedMode], r.number + 1);
            writer.set(orvan::setting::LedMode, mode);
            expect = {{field::LedMode, mode}};
            break;
        }
        case Field::LedColour:
        case Field::DpiColour: {
            const auto s = r.field == Field::LedColour ? orvan::setting::Colour(r.index)
                                                       : orvan::setting::DpiColour(r.index);
            writer.set(s, r.rgb[0], r.rgb[1], r.rgb[2]);
            // The setting covers three consecutive bytes from s.offset, one per colour component.
            for (std::size_t i = 0; i < 3; ++i) expect.emplace_back(s.offset + i, r.rgb[i]);
            break;
        }
        case Field::Button:
            return SetButton(c, data, r, live, err);
        case Field::All:
            // The parser never yields set without a setting, so this case only completes the
            // switch.
            return kExitUsage;
    }
    const auto after = c.readLive();
    // A failed reread counts as not taken.
    const bool taken = after && std::all_of(expect.begin(), expect.end(), [&](const auto& e) {
                           return (*after)[e.first] == e.second;
                       });
    return Confirm(taken, err);
}

}  // namespace

std::string HelpText() {
    return R"(Usage: orvanctl [--simulate] [--json] COMMAND [ARGUMENTS]

Configures an Orvan mouse from the command line, with the same rules and the
same reports as orvandesk.

Commands:
  list                      mice found: hidraw node, USB ids, memory kind, access
  info                      identity, ids, patch check, current key set and DPI level
  dump FILE                 save the mouse's memory as a BIN file (exactly FILE)
  load FILE                 write a BIN file into the mouse, then restart it
  get [SETTING [N]]         show settings (all of them without SETTING)
  set SETTING ARGUMENTS     change a setting at once
  reset 1|2|3               write default configuration 1, 2 or 3, then restart

Settings:
  dpi-levels N              number of DPI levels in use, 1..8
  dpi LEVEL DPI             DPI of level 1..8: 200 400 600 800 1000 1200 1600
                            2000 2400 3200 4800 6400
  current-dpi LEVEL         the level the mouse is on
  report-rate HZ            125, 250, 500 or 1000 (the mouse restarts)
  led-effect EFFECT         a number 0..5 or a name: Off, Random, Sequence,
                            Fixed, Blend, CPI Breath, Sync Breath, Sync No-breath
  led-colour K RRGGBB       colour 1..10 of the colour table
  dpi-colour LEVEL RRGGBB   colour of DPI level 1..8
  button N FUNCTION         function of button 1..12: a name as orvandesk shows
                            it ("Left Key", "DPI Up"), a key combination
                            ("Ctrl+C") or eight hex digits ("01010000")

Options:
  --key-set K               key set 1..3 of button (default: the current one)
  --json                    list, info and get answer in JSON
  --simulate                use the simulated mouse of orvandesk --simulate
  --help, --version

Exit codes: 0 done, 1 the mouse failed, 2 bad arguments, 3 no mouse,
4 no access to the mouse, 5 mouse not accepted, 6 file error, 7 refused by a rule.
See orvanctl(1).
)";
}

// Help and version need neither program data nor the mouse, and list needs the data but no
// session. The load file is parsed into a scratch image, and a button function is resolved against
// a context holding only the texts. A bad file or name therefore fails with exit 6 or 2 before the
// mouse is opened. SetButton later resolves the function again against the mouse's own context.
int RunRequest(const Request& r, Environment& env, std::ostream& out, std::ostream& err) {
    if (r.verb == Verb::Help) {
        out << HelpText();
        return kExitOk;
    }
    if (r.verb == Verb::Version) {
        out << "orvanctl 1.0\n";
        return kExitOk;
    }
    ProgramData data = LoadProgramData();
    if (r.verb == Verb::List) return List(env, data, r.json, out, err);

    // What can be checked without the mouse is checked first.
    if (r.verb == Verb::Load) {
        orvan::WorkingImage scratch{};
        const orvan::BinFileResult check = orvan::LoadBinFile(r.file, scratch);
        if (!check.ok) {
            err << check.message << "\n";
            return kExitFile;
        }
    }
    if (r.verb == Verb::Set && r.field == Field::Button) {
        keys::OrvanFunctionContext context;
        context.texts = [&data](std::string_view id) { return data.languages.LanguageText(id); };
        const FunctionChoice choice = ResolveFunction(r.function, context);
        if (const auto* error = std::get_if<FunctionError>(&choice)) {
            err << error->message << "\n";
            return kExitUsage;
        }
    }

    Connected c(env, data);
    if (const int code = c.open(err); code != kExitOk) return code;
    switch (r.verb) {
        case Verb::Info:
            return Info(c, env, data, r.json, out, err);
        case Verb::Dump:
            return Dump(c, r.file, out, err);
        case Verb::Load:
            return Load(c, r.file, out, err);
        case Verb::Reset:
            return Reset(c, r.defaults, out, err);
        case Verb::Get:
            return Get(c, data, r, out, err);
        case Verb::Set:
            return Set(c, data, r, err);
        default:
            // Help, Version and List have returned above, so only an unexpected verb lands here.
            return kExitUsage;
    }
}

}  // namespace orvanctl
