/*
 * Filters a traffic log of text lines by prefix without changing it, keeping log order. The first
 * two helpers match whole lines; sentReports takes only lines tagged "set ", cuts the tag, and
 * matches the prefix against the report itself.
 */
#include "tests/support/HidBench.h"

#include <algorithm>

namespace rig {

std::vector<std::string> linesStartingWith(const std::vector<std::string>& log,
                                           std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& line : log) {
        if (line.starts_with(prefix)) out.push_back(line);
    }
    return out;
}

std::size_t countStartingWith(const std::vector<std::string>& log, std::string_view prefix) {
    return static_cast<std::size_t>(std::count_if(
        log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

std::vector<std::string> sentReports(const std::vector<std::string>& log, std::string_view prefix) {
    static constexpr std::string_view kSet = "set ";
    std::vector<std::string> out;
    for (const std::string& line : log) {
        if (!line.starts_with(kSet)) continue;
        std::string report = line.substr(kSet.size());
        // An empty prefix matches every report, so the default returns all sent reports.
        if (report.starts_with(prefix)) out.push_back(std::move(report));
    }
    return out;
}

}  // namespace rig
