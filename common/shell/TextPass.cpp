/*
 * Puts the active language on a window after layout: its font family on captioned controls, the
 * kept texts, the program's own captions, re-translated labels and the key-menu entries.
 * TextPlacer wraps Controls and LanguageTables so that caption callbacks fetch texts by id and
 * skip controls the window lacks. RunTextPass fixes the order of the steps, and later steps
 * overwrite earlier captions on the same control.
 */
#include "common/shell/TextPass.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/shell/SkinPicture.h"
#include "common/shell/SkinStyle.h"

namespace shell {

namespace {

bool HasCaption(const QWidget* w) {
    // Tested before the QLabel check, so a SkinPicture never counts as captioned even if it also
    // matches one of the types below.
    if (qobject_cast<const SkinPicture*>(w)) return false;
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

bool InsideAny(const QWidget* w, const QStringList& containers) {
    // The control itself counts, so a container named in the list also keeps its own font.
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        if (containers.contains(p->objectName())) return true;
    }
    return false;
}

void ApplyFont(Controls& c, const TextPlacer& t, const QStringList& ownFont) {
    const QString family = t.text("FontName");
    // A table without a FontName text leaves every font unchanged.
    if (family.isEmpty()) return;
    QWidget* root = c.root();
    if (root == nullptr) return;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (HasCaption(w) && !InsideAny(w, ownFont)) SetFontFamily(w, family);
    }
}

}  // namespace

QString TextPlacer::text(std::string_view id) const {
    return ToQString(t_.LanguageText(id));
}

void TextPlacer::caption(const QString& name, const QString& value) {
    if (QWidget* w = c_.find(name)) SetCaption(w, value);
}

void TextPlacer::captionCopies(const QString& base, const QString& value) {
    for (QWidget* w : c_.copies(base)) SetCaption(w, value);
}

void TextPlacer::optionCaption(const QString& name, const QString& value) {
    QWidget* w = c_.find(name);
    if (w == nullptr) return;
    SetCaption(w, value);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The label only widens to fit its caption and never shrinks below its laid-out width.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

void TextPlacer::fillList(const QString& name, std::initializer_list<const char*> ids) {
    auto* box = c_.find<QComboBox>(name);
    if (box == nullptr) return;
    // Cleared first, so calling it again replaces the items instead of appending.
    box->clear();
    for (const char* id : ids) box->addItem(text(id));
}

QString ToQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

std::u16string ToU16(const QString& text) {
    return text.toStdU16String();
}

QString TranslateCaption(const LanguageTables& tables, const QString& caption) {
    const std::string id = tables.FindTextId(ToU16(caption));
    // A caption with no id in the tables, such as a macro name, is returned unchanged.
    if (id.empty()) return caption;
    return ToQString(tables.LanguageText(id));
}

void RunTextPass(Controls& controls, const LanguageTables& tables, KeptTexts& kept,
                 const TextPassConfig& config) {
    TextPlacer t(controls, tables);
    // The font is applied before any caption is set, and it covers controls whose captions are set
    // later in this pass.
    ApplyFont(controls, t, config.ownFontContainers);
    kept.keepFrom(tables);
    if (config.captions) config.captions(t);
    // Labels the window lacks are skipped. Each remaining caption is read as shown and looked up
    // in the tables.
    for (const QString& name : config.translatedLabels) {
        if (QWidget* w = controls.find(name)) SetCaption(w, TranslateCaption(tables, CaptionOf(w)));
    }
    const QString bullet = t.text("Str200");
    // Menu entries come last, so their captions win over any caption the callback set on the same
    // control.
    for (const auto& [name, id] : config.menuEntries) {
        t.caption(name, " " + bullet + " " + t.text(id));
    }
}

}  // namespace shell
