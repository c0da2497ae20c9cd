#include "common/macro/MacroEditor.h"

namespace macro {

EditResult DeleteEvent(const EventList& list, int) {
    return {EditStatus::Ignored, list, -1};
}
EditResult ApplyKeyEdit(const EventList& list, int, std::string_view) {
    return {EditStatus::Ignored, list, -1};
}
EditResult ApplyDelayEdit(const EventList& list, int, std::string_view) {
    return {EditStatus::Ignored, list, -1};
}
EditResult ApplyXYEdit(const EventList& list, int, std::string_view, std::string_view) {
    return {EditStatus::Ignored, list, -1};
}
EditResult ApplyRepeatEdit(const EventList& list, int, std::string_view) {
    return {EditStatus::Ignored, list, -1};
}
EditResult InsertEvent(const EventList& list, int, InsertChoice, const InsertValues&, std::size_t) {
    return {EditStatus::Ignored, list, -1};
}

}  // namespace macro
