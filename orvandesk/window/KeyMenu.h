#pragma once
// orvandesk's key menu as a tree: the main list, its lists and the Special
// Key lists, each row with its caption's text id and what it does.

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "common/shell/window/MenuTree.h"

namespace orvandesk {

shell::MenuTree OrvanKeyMenu();
// Object name and text id of every row, for the text pass.
std::vector<std::pair<QString, std::string>> KeyMenuCaptions();

}  // namespace orvandesk
