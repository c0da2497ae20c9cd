/*
 * Draws the macro page's two lists and sets up its number fields. The delegates paint each row
 * from a MacroListLookSource queried at every paint and sizeHint, and the event rows take their
 * text and icon from callbacks keyed by row. ShowMacroEvents fills LB_macro with one item per
 * event line after the header, so item rows and MacroEntryText/MacroEntryIcon rows line up. The
 * number-field helpers attach validation, parsing and correction to QLineEdit fields.
 */
#include "common/shell/macro/MacroLists.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace shell {

MacroEventDelegate::MacroEventDelegate(MacroListLookSource look, std::function<QString(int)> text,
                                       std::function<QPixmap(int)> icon, QObject* parent)
    : QStyledItemDelegate(parent),
      look_(std::move(look)),
      text_(std::move(text)),
      icon_(std::move(icon)) {}

void MacroEventDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The look is fetched on every paint, so new colours show at the next repaint without
    // rebuilding the delegate.
    const MacroListLook look = look_();
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // Save and restore keep the pen and font set here from leaking into the view's other painting.
    painter->save();
    painter->fillRect(r, ToQColor(selected ? look.selectedBack : look.back));
    const QPixmap icon = icon_(index.row());
    // The icon is drawn into a square as wide as the row is high, at the left edge. A null pixmap
    // leaves that area as plain background.
    if (!icon.isNull()) painter->drawPixmap(QRect(r.left(), r.top(), r.height(), r.height()), icon);
    painter->setFont(option.font);
    painter->setPen(ToQColor(look.text));
    painter->drawText(r.adjusted(35, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      text_(index.row()));
    painter->restore();
}

QSize MacroEventDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // Only the height is forced to the look's rowHeight; the width stays the style's own.
    return {QStyledItemDelegate::sizeHint(option, index).width(), look_().rowHeight};
}

MacroNameDelegate::MacroNameDelegate(MacroListLookSource look, QObject* parent)
    : QStyledItemDelegate(parent), look_(std::move(look)) {}

void MacroNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const MacroListLook look = look_();
    const QRect r = option.rect;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->fillRect(r, ToQColor(selected ? look.selectedBack : look.back));
    painter->setFont(option.font);
    painter->setPen(ToQColor(look.text));
    // Text is inset 6 pixels on the left and 2 on the right.
    painter->drawText(r.adjusted(6, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize MacroNameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), look_().rowHeight};
}

QString MacroEntryText(const macro::EventList& list, int row) {
    const auto line = static_cast<std::size_t>(row) + 1;
    if (row < 0 || line >= list.size()) return {};
    return QString::fromStdString(macro::EntryText(list[line]));
}

QPixmap MacroEntryIcon(const macro::EventList& list, int row, std::span<const QPixmap> icons) {
    const auto line = static_cast<std::size_t>(row) + 1;
    if (row < 0 || line >= list.size() || list[line].empty()) return {};
    // The line's first character is its kind: "3…" picks icons[3]. A non-digit or a digit past the
    // icon count gives a null pixmap.
    const int kind = list[line][0] - '0';
    if (kind < 0 || kind >= static_cast<int>(icons.size())) return {};
    return icons[static_cast<std::size_t>(kind)];
}

void ShowMacroEvents(const macro::EventList& list, QListWidget* rows, QPlainTextEdit* memo) {
    if (memo != nullptr) {
        QStringList lines;
        for (const std::string& line : list) lines.append(QString::fromStdString(line));
        memo->setPlainText(lines.join(QLatin1Char('\n')));
    }
    if (rows == nullptr) return;
    // Rows are drawn from the event list; the items only count them.
    const int count = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
    // The scroll position is read before clear() resets it and written back after the rows are
    // added.
    const int top = rows->verticalScrollBar()->value();
    rows->clear();
    for (int i = 0; i < count; ++i) rows->addItem(MacroEntryText(list, i));
    rows->verticalScrollBar()->setValue(top);
}

int SelectedMacroRow(const QListWidget* list) {
    if (list == nullptr) return -1;
    const int row = list->currentRow();
    // A current row can exist without being selected, so both must hold for the row to count.
    return row >= 0 && list->item(row)->isSelected() ? row : -1;
}

void SelectMacroRow(QListWidget* list, int row) {
    if (list == nullptr) return;
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        // Clearing the current item as well keeps SelectedMacroRow from reporting a stale row.
        list->setCurrentItem(nullptr);
        return;
    }
    list->setCurrentRow(row);
}

QLineEdit* MacroNumberField(QLineEdit* field, const char* pattern, const QString& initial) {
    if (field == nullptr) return nullptr;
    // The validator is parented to the field and is deleted with it.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), field));
    // The context menu is turned off, so its paste action cannot bypass the field's handling.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setText(initial);
    return field;
}

int MacroFieldNumber(const QLineEdit* field, int fallback) {
    bool ok = false;
    // An empty or non-numeric text fails toInt, and so does a missing field, so all three give
    // `fallback`.
    const int v = field != nullptr ? field->text().toInt(&ok) : 0;
    return ok ? v : fallback;
}

void CorrectOnChange(QLineEdit* field, QString (*correct)(const QString&)) {
    if (field == nullptr) return;
    QObject::connect(field, &QLineEdit::textChanged, field, [field, correct](const QString& t) {
        const QString corrected = correct(t);
        if (corrected == t) return;
        // setText emits textChanged again, so the handler re-enters with the corrected text and
        // returns at the equality check if `correct` leaves it unchanged.
        field->setText(corrected);
        // An emptied field shows its default selected, so the next digit replaces it.
        if (t.isEmpty()) field->selectAll();
    });
}

void PaintMacroField(QWidget* field, const MacroListLook& look, bool editable) {
    if (field == nullptr) return;
    // The text colour is left out of the box colours and set on the next line, so it can follow
    // `editable`.
    SetBoxColours(field, std::nullopt, look.back, look.border);
    SetTextColour(field, editable ? look.fieldText : kGreyText);
}

}  // namespace shell
