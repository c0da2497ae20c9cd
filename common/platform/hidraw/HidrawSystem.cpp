/*
 * Implements HidSystem over the hidraw nodes of a device folder, reading sysfs under a separate
 * root for what the ioctls lack. enumerate() lists hidraw<n> entries in numeric order. open()
 * opens one, checks that it is a character device answering HIDIOCGRAWINFO, and builds an
 * HidrawHandle with the version number and report-id use found. inaccessible() reuses enumerate()
 * to find the nodes of one vendor and product that permissions keep closed.
 */
#include "common/platform/hidraw/HidrawSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "common/platform/hidraw/HidrawHandle.h"
#include "common/platform/hidraw/HidrawSysfs.h"
#include "common/platform/hidraw/ReportDescriptor.h"

namespace platform {

namespace {

// "hidraw<n>" -> n; -1 for any other name. Numbers stay well inside int.
long nodeNumber(const char* name) {
    static constexpr char kPrefix[] = "hidraw";
    const size_t prefixLength = sizeof kPrefix - 1;
    if (std::string_view(name).substr(0, prefixLength) != kPrefix) return -1;
    const std::string_view digits = std::string_view(name).substr(prefixLength);
    // Nine digits at most keeps the number below 10^9: "hidraw12" gives 12, while "hidraw",
    // "hidraw1a" and a ten-digit suffix give -1.
    if (digits.empty() || digits.size() > 9) return -1;
    long number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

class HidrawSystem final : public HidSystem {
public:
    explicit HidrawSystem(HidrawRoots roots) : roots_(std::move(roots)) {}

    std::vector<std::string> enumerate() override {
        std::vector<std::pair<long, std::string>> nodes;
        if (DIR* dir = ::opendir(roots_.devDir.c_str())) {
            while (const dirent* entry = ::readdir(dir))
                if (const long number = nodeNumber(entry->d_name); number >= 0)
                    nodes.emplace_back(number, roots_.devDir + "/" + entry->d_name);
            ::closedir(dir);
        }
        // Sorting by number, not by name, puts hidraw2 before hidraw10; a folder that cannot be
        // opened gives an empty list.
        std::sort(nodes.begin(), nodes.end());
        std::vector<std::string> paths;
        paths.reserve(nodes.size());
        for (auto& node : nodes) paths.push_back(std::move(node.second));
        return paths;
    }

    HidHandlePtr open(const std::string& path, HidAccess access) override {
        // hidraw has no open without access rights. Feature reports and the
        // info ioctls work on any open node, so a query handle settles for
        // read-only where the node's permissions allow no more.
        // Non-blocking: readInput waits in poll(), never in read().
        const int flags = O_CLOEXEC | O_NONBLOCK;
        int fd = ::open(path.c_str(), O_RDWR | flags);
        // Only a query handle falls back to read-only; a read/write request fails when the node
        // refuses O_RDWR.
        if (fd < 0 && access == HidAccess::Query) fd = ::open(path.c_str(), O_RDONLY | flags);
        if (fd < 0) return nullptr;

        // Only a node that answers as hidraw is a HID interface.
        struct stat st {};
        hidraw_devinfo raw{};
        if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) ||
            ::ioctl(fd, HIDIOCGRAWINFO, &raw) < 0) {
            ::close(fd);
            return nullptr;
        }
        HidrawDeviceInfo info;
        // Only USB devices get a version number from sysfs; any other bus keeps 0.
        if (raw.bustype == BUS_USB)
            info.versionNumber = usbVersionNumber(sysfsHidDeviceDir(roots_.sysDir, st.st_rdev));
        std::vector<uint8_t> descriptor;
        // When the descriptor cannot be read, numberedReports stays true and input is passed on
        // without a 0 put in front.
        if (readReportDescriptor(fd, descriptor))
            info.numberedReports = parseReportDescriptor(descriptor).usesReportIds;
        return std::make_shared<HidrawHandle>(fd, access, info);
    }

    std::vector<std::string> inaccessible(uint16_t vendorId, uint16_t productId) override {
        std::vector<std::string> denied;
        for (const auto& path : enumerate()) {
            HidIds ids;
            // enumerate() always joins folder and name with a slash, so the slash is found.
            const std::string name = path.substr(path.find_last_of('/') + 1);
            if (!sysfsHidIds(roots_.sysDir, name, ids) || ids.vendorId != vendorId ||
                ids.productId != productId)
                continue;
            // The same open the connection makes for its notification handle.
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                continue;
            }
            // Only permission errors count; a node that opens, vanished or fails in any other way
            // is left out.
            if (errno == EACCES || errno == EPERM) denied.push_back(path);
        }
        return denied;
    }

private:
    HidrawRoots roots_;
};

}  // namespace

std::shared_ptr<HidSystem> makeHidrawSystem() {
    return makeHidrawSystem(HidrawRoots{});
}

std::shared_ptr<HidSystem> makeHidrawSystem(HidrawRoots roots) {
    return std::make_shared<HidrawSystem>(std::move(roots));
}

}  // namespace platform
