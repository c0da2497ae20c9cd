#pragma once
// A cascading key menu as data: its lists, their rows in order, and what
// each row does (open a list, assign a menu item, or a special action).
// Each program declares its own tree; the builder creates the rows from it,
// the text pass captions them and the menu cascade walks it.

#include <QString>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace shell {

inline constexpr int kMenuRowHeight = 24;

enum class MenuAction {
    Item,         // assigns `item`
    Submenu,      // opens `submenu` on hover
    UserDefined,  // the combination-key dialog
    FireMacro,    // the fire page
};

struct MenuRow {
    const char* name;
    int textId;
    MenuAction action;
    int item = 0;
    const char* submenu = nullptr;
};

struct MenuList {
    const char* name;
    int depth;  // 0 the main list, 1 its lists, 2 theirs
    std::span<const MenuRow> rows;
};

class MenuTree {
public:
    explicit MenuTree(std::span<const MenuList> lists) : lists_(lists) {}

    std::span<const MenuList> lists() const { return lists_; }
    // The list a row belongs to, and the row; null when the name is no row.
    const MenuList* ListOfRow(const QString& rowName, const MenuRow** row = nullptr) const;
    const MenuList* FindList(const QString& listName) const;
    // Object name and text id ("StrNNN") of every row, for the text pass.
    std::vector<std::pair<QString, std::string>> Captions() const;

private:
    std::span<const MenuList> lists_;
};

}  // namespace shell
