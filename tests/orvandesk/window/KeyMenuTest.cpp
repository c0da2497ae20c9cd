// The key menu's rows and the function menu item table describe the same
// leaves: a row that assigns an item names the table's component for it,
// and every item of the table has its row.

#include <gtest/gtest.h>

#include <map>

#include "common/keys/MenuItems.h"
#include "orvandesk/window/KeyMenu.h"

namespace {

TEST(KeyMenuTree, AgreesWithTheMenuItemTable) {
    std::map<int, QString> rows;
    for (const shell::MenuList& list : orvandesk::OrvanKeyMenu().lists()) {
        for (const shell::MenuRow& r : list.rows) {
            if (r.action != shell::MenuAction::Item) continue;
            EXPECT_TRUE(rows.emplace(r.item, QString::fromLatin1(r.name)).second)
                << "item " << r.item << " has two rows";
        }
    }
    std::map<int, QString> table;
    for (const keys::MenuEntry& e : keys::OrvanMenuEntries())
        table.emplace(e.item, QString::fromLatin1(e.component.data(),
                                                  static_cast<qsizetype>(e.component.size())));
    EXPECT_EQ(rows, table);
}

TEST(KeyMenuTree, EverySubmenuRowOpensAListOrTheMacroList) {
    const shell::MenuTree tree = orvandesk::OrvanKeyMenu();
    for (const shell::MenuList& list : tree.lists()) {
        for (const shell::MenuRow& r : list.rows) {
            if (r.action != shell::MenuAction::Submenu) continue;
            const QString target = QString::fromLatin1(r.submenu);
            EXPECT_TRUE(tree.FindList(target) != nullptr || target == QLatin1String("LB_Name"))
                << r.name;
        }
    }
}

}  // namespace
