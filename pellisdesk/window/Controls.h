#pragma once
// Every control of pellisdesk's main window, created once with the object
// names the layout and language tables use. Each page's controls carry the
// page number (property "page", 1..4) so that showing a page shows them.

#include <functional>

class QWidget;

namespace pellisdesk {

inline constexpr char kPageProperty[] = "page";

// `overlay` makes the single blocking overlay of the frame.
void BuildWindow(QWidget* window, const std::function<QWidget*(QWidget*)>& overlay);

}  // namespace pellisdesk
