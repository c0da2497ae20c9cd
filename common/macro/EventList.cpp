#include "common/macro/EventList.h"

namespace macro {

std::string HeaderLine(PauseHeader) {
    return "00";
}
PauseHeader ParseHeader(std::string_view) {
    return {};
}
std::string LineOfEvent(const Event&) {
    return {};
}
std::string PauseLine(int) {
    return {};
}
std::string MoveLine(int, int) {
    return {};
}
std::string RepeatStartLine(int) {
    return {};
}
std::string RepeatEndLine() {
    return "8 FC";
}
std::string KeyLine(bool, std::uint8_t) {
    return {};
}
EventList RefreshMacroList(std::span<const std::uint8_t>, std::size_t, const MacroOptions&) {
    return {};
}
std::vector<std::uint8_t> MacroListToData(const EventList&, const MacroOptions&) {
    return {0};
}
std::string EntryText(std::string_view) {
    return {};
}
std::string_view KeyNameOfLine(std::string_view) {
    return {};
}

}  // namespace macro
