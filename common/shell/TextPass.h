#pragma once
// The text pass: font, captions and kept texts of the active language, after
// the layout pass. Labels that show function names are translated through
// the text's id, since their captions come from the previous language.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/shell/Controls.h"
#include "common/shell/KeptTexts.h"
#include "common/shell/LanguageTable.h"

namespace shell {

// Puts texts of the active language on the controls; controls the window
// lacks are skipped.
class TextPlacer {
public:
    TextPlacer(Controls& controls, const LanguageTables& tables) : c_(controls), t_(tables) {}

    const LanguageTables& tables() const { return t_; }
    QString text(std::string_view id) const;
    void caption(const QString& name, const QString& value);
    void captionId(const QString& name, std::string_view id) { caption(name, text(id)); }
    // Every copy of base (base_1 .. base_5, or base itself).
    void captionCopies(const QString& base, const QString& value);
    // An option whose picture lies under the left end of its label: the label
    // starts with blanks and grows to its caption.
    void optionCaption(const QString& name, const QString& value);
    // Replaces the items of a combo box with the texts of ids.
    void fillList(const QString& name, std::initializer_list<const char*> ids);

private:
    Controls& c_;
    const LanguageTables& t_;
};

struct TextPassConfig {
    // Key menu entries: object name and the id of the entry's text. Each gets
    // " " + Str200 + " " + text.
    std::vector<std::pair<QString, std::string>> menuEntries;
    // Containers whose captions keep their own font.
    QStringList ownFontContainers;
    // Labels whose captions are translated through their text's id.
    QStringList translatedLabels;
    // The program's own captions of the active language.
    std::function<void(TextPlacer&)> captions;
};

QString ToQString(const std::u16string& text);
std::u16string ToU16(const QString& text);

// Translates a caption shown in the previous language: the caption's id, when
// it has one, gives the text of the active table; other captions (macro
// names, key combinations) stay as they are.
QString TranslateCaption(const LanguageTables& tables, const QString& caption);

void RunTextPass(Controls& controls, const LanguageTables& tables, KeptTexts& kept,
                 const TextPassConfig& config);

}  // namespace shell
