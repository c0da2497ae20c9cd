/*
 * Looks rows and lists up by linear scans over the spans `lists_` views, in declaration order.
 * `Captions` pairs each row's object name with its text id.
 */
#include "common/shell/window/MenuTree.h"

#include <cstdio>

namespace shell {

const MenuList* MenuTree::ListOfRow(const QString& rowName, const MenuRow** row) const {
    for (const MenuList& list : lists_) {
        for (const MenuRow& r : list.rows) {
            // Names are compared in full; if two rows share a name, the first list and row win.
            if (rowName == QLatin1String(r.name)) {
                if (row != nullptr) *row = &r;
                return &list;
            }
        }
    }
    return nullptr;
}

const MenuList* MenuTree::FindList(const QString& listName) const {
    for (const MenuList& list : lists_) {
        if (listName == QLatin1String(list.name)) return &list;
    }
    return nullptr;
}

std::vector<std::pair<QString, std::string>> MenuTree::Captions() const {
    std::vector<std::pair<QString, std::string>> captions;
    for (const MenuList& list : lists_) {
        for (const MenuRow& r : list.rows) {
            char id[16];
            // Zero-padded to at least three digits: 7 gives "Str007" and 1234 gives "Str1234".
            std::snprintf(id, sizeof id, "Str%03d", r.textId);
            captions.emplace_back(QString::fromLatin1(r.name), id);
        }
    }
    return captions;
}

}  // namespace shell
