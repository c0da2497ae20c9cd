#pragma once
// The macro page's lists as both programs draw them: the names of the macros
// and the event list of the open macro (LB_macroDrawItem), with the number
// fields of the pause and insert groups in the same colours.

#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <span>

#include "common/macro/EventList.h"
#include "common/shell/SkinStyle.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace shell {

// Text of a field that cannot be changed now: grey (114, 113, 113).
inline constexpr ColourRef kGreyText = 114 + 113 * 256 + 113 * 65536;

// Colours and row height of the macro lists, from the layout of the language
// shown; asked for at every paint, so a language switch shows at once.
struct MacroListLook {
    ColourRef text = 0xFFFFFF;          // the rows' text
    ColourRef back = 0x1F1F1F;          // list and field background
    ColourRef selectedBack = 0x855301;  // the selected row
    ColourRef border = 0;               // field border
    ColourRef fieldText = 0xFFFFFF;     // the number fields' text
    int rowHeight = 20;
};
using MacroListLookSource = std::function<MacroListLook()>;

// One event row: the row filled, the icon of the line's kind at the left
// edge stretched to the row's height, the text 35 pixels from the left.
class MacroEventDelegate : public QStyledItemDelegate {
public:
    MacroEventDelegate(MacroListLookSource look, std::function<QString(int)> text,
                       std::function<QPixmap(int)> icon, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    MacroListLookSource look_;
    std::function<QString(int)> text_;
    std::function<QPixmap(int)> icon_;
};

// The macro names, drawn in the page's colours.
class MacroNameDelegate : public QStyledItemDelegate {
public:
    MacroNameDelegate(MacroListLookSource look, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    MacroListLookSource look_;
};

// Entry `row` of the event list is line row + 1 (line 0 is the header).
QString MacroEntryText(const macro::EventList& list, int row);
// The icon of the entry's kind digit; null for a kind without one.
QPixmap MacroEntryIcon(const macro::EventList& list, int row, std::span<const QPixmap> icons);
// The list on the memo (mmo_macro) and one row per event on LB_macro, which
// keeps its scroll position.
void ShowMacroEvents(const macro::EventList& list, QListWidget* rows, QPlainTextEdit* memo);
// The selected row, -1 for none; selecting -1 or a row past the end clears.
int SelectedMacroRow(const QListWidget* list);
void SelectMacroRow(QListWidget* list, int row);

// A number field of the macro page: its input pattern and first value.
QLineEdit* MacroNumberField(QLineEdit* field, const char* pattern, const QString& initial);
// The field's number; `fallback` for a missing field or a text that is none.
int MacroFieldNumber(const QLineEdit* field, int fallback);
// Every change of the field's text goes through `correct`.
void CorrectOnChange(QLineEdit* field, QString (*correct)(const QString&));
// The field in the list colours; grey text while it cannot be changed.
void PaintMacroField(QWidget* field, const MacroListLook& look, bool editable);

}  // namespace shell
