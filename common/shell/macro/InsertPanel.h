#pragma once
// The editor's insert panel (Gb_Insert): what each choice of CB_Insert shows.
// orvandesk offers all eight choices, pellisdesk the first four (pauses and
// keys, front and back); the fields are the same controls in both.

#include <QString>

#include "common/shell/macro/MacroLists.h"

class QWidget;

namespace shell {

class ResourceStore;

// Choices 2 and 3 insert keys by recording; the others insert one line.
inline bool IsKeyInsert(int choice) {
    return choice == 2 || choice == 3;
}

// CB_InsertChange without the pause options of key insertion, which the
// page chooses: the choice's picture on Img_InsertBase (the pause panel's
// where the skin has none of its own), OK's caption, the
// choice's fields shown and the others hidden, in the layout's colours.
void LayOutInsertPanel(QWidget& root, const ResourceStore& store, int choice,
                       const QString& okCaption, const MacroListLook& look);

}  // namespace shell
