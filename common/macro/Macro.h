#pragma once
// The macro model shared by orvandesk and pellisdesk, plain C++ without Qt.
//
// - MacroOptions.h: what differs between the programs (kOrvanMacros: 100
//   slots of 16 + 256 bytes; kPellisMacros: 32 slots of 32 + 1024 bytes, no
//   pointer moves or repeats).
// - MacroBody.h: the byte form, its event table and a walker that never reads
//   past the buffer; hex text of bytes.
// - EventList.h: the text form (pause-mode header + one line per event);
//   RefreshMacroList (body -> list, four-pause rule), MacroListToData (list ->
//   body), line builders and the entry texts the step list shows.
// - MacroName.h: names as UTF-16 code units, high byte first in the name
//   field; StrToUnicodeHex, UnicodeHexToStr, MacroNameStrToUnicode.
// - MacroLibrary.h: the slots and their files: CheckPCMacro, open, new,
//   rename, delete, clear, store an edited list, import one and all, export
//   one and all, the library file "Orvan-Macro.bin" and where it lives
//   (LibraryFolder). Results carry refusals (Str106, Str103) and file errors
//   naming the path.
// - MacroEditor.h: the editor's operations on an event list: delete with the
//   partner search, the four dialogs' apply steps, the insert panel's OK.
//
// Texts: names are UTF-16 code units (std::u16string, as stored and as
// QString holds them); event lines are ASCII std::string.

#include "common/macro/EventList.h"
#include "common/macro/MacroBody.h"
#include "common/macro/MacroEditor.h"
#include "common/macro/MacroLibrary.h"
#include "common/macro/MacroName.h"
#include "common/macro/MacroOptions.h"
