#pragma once
// The plain controls both main windows create by object name (the layout and
// language tables name them), and the key menu panels built from a menu tree.

#include <QString>

#include "common/shell/window/MenuTree.h"

class QFrame;
class QLineEdit;
class QWidget;

namespace shell {

class SkinLabel;
class SkinPicture;

SkinPicture* MakePicture(QWidget* parent, const QString& name);
SkinLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = {});
// A numeric edit box, right-aligned.
QLineEdit* MakeNumberEdit(QWidget* parent, const QString& name);
// Hidden radio buttons <prefix>1 .. <prefix><count> in one group: marks that
// are never shown, exactly one of them checked.
void MakeMarks(QWidget* window, const QString& prefix, int count);

// One hidden panel per list of the tree, children of `window`, each with its
// rows; a row that opens a list gets an arrow ("ST_" + the row name after
// its "Key_") in the program's accent.
void BuildMenuPanels(QWidget* window, const MenuTree& tree, const QString& accent, int width = 160);
// Row n of a panel built so.
void AddMenuRow(QFrame* panel, const char* name, int n, bool opens, const QString& accent,
                int width = 160);

}  // namespace shell
