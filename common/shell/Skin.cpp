/*
 * Runs the skin of one window: loads resources through the store, reads the option, language and
 * layout tables, and applies them to the controls in the steps the window calls. Every absent
 * resource lands in the skin's own problems list, because the constructor points the store there.
 * The current language number is the state these steps share: the layout table, the text pass and
 * the state pictures read it, and SwitchLanguage changes it before running the layout and text
 * passes again.
 */
#include "common/shell/Skin.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>

#include "common/shell/DefaultImages.h"
#include "common/shell/LayoutHelpers.h"

namespace shell {

// kept_ is built from description_, not from the moved-from parameter; this works because
// description_ is declared first and so is initialised first.
Skin::Skin(QWidget* root, ResourceStore& store, ShellHost& host, SkinDescription description,
           QObject* parent)
    : QObject(parent),
      description_(std::move(description)),
      controls_(root),
      store_(store),
      host_(host),
      kept_(description_.keptTexts) {
    // From here on, every absent resource the store is asked for is recorded in problems_, which
    // the window checks during start-up.
    store_.setProblems(&problems_);
    textConfig_.ownFontContainers = description_.ownFontContainers;
    textConfig_.translatedLabels = description_.translatedLabels;
    textConfig_.captions = description_.captions;
    // These lambdas read org_ and languageNumber_ at each call, so the rolling sees options read
    // later by ReadOrgTable, and the state pictures follow language switches.
    rolling_ = new TextRolling([this] { return org_.textRolling(); }, this);
    stateImages_ = new StateImages(
        controls_, store_, host_, *rolling_, description_.stateImages,
        [this] { return languageNumber_; }, this);
}

QSize Skin::LoadSkinBackground() {
    return shell::LoadSkinBackground(controls_, store_, description_.backgroundControl,
                                     description_.backgroundPicture);
}

void Skin::LoadDefaultSkinImages() {
    if (description_.defaultImages) description_.defaultImages(controls_, store_);
}

QString Skin::pageStripBase(int pageMark) const {
    return PageStripBase(description_.stateImages, pageMark);
}

void Skin::ReadOrgTable() {
    const auto bytes = store_.data(QStringLiteral("ORG"));
    // An absent ORG has already been recorded by the store; an empty table is read in its place,
    // so option reading still runs.
    const SettingsTable table = bytes ? ParseSettingsTable(std::string_view(
                                            bytes->constData(), static_cast<size_t>(bytes->size())))
                                      : SettingsTable();
    org_ = shell::ReadOrgTable(table, problems_, description_.orgKind);
    PlaceWebStrip(controls_, org_, description_.webStrip);
}

void Skin::LoadLanguageTables() {
    for (int n = 1; n <= LanguageTables::kCount; ++n) {
        // An absent LANGn is passed as empty text; the store has recorded its name.
        const auto bytes = store_.data(QStringLiteral("LANG%1").arg(n));
        languages_.setTable(
            n, bytes ? std::string_view(bytes->constData(), static_cast<size_t>(bytes->size()))
                     : std::string_view());
    }
    languages_.setActive(languageNumber_);
}

void Skin::AttachStateImages() {
    stateImages_->attach();
}

const SettingsTable& Skin::layoutTable(int language) {
    // language must be 1..3, since the slot is language - 1. Each table is parsed on first use and
    // kept, even an empty one, so each ORGn is asked for, and recorded as absent, at most once.
    auto& slot = layoutTables_[static_cast<size_t>(language - 1)];
    if (!slot) {
        const auto bytes = store_.data(QStringLiteral("ORG%1").arg(language));
        slot = bytes ? ParseSettingsTable(
                           std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())))
                     : SettingsTable();
    }
    return *slot;
}

const SettingsTable& Skin::layoutTable() {
    return layoutTable(languageNumber_);
}

void Skin::ApplyLayoutAndTexts() {
    // The placer names the table after the language in its reports, e.g. "ORG2" for language 2.
    LayoutPlacer placer(controls_, store_, layoutTable(languageNumber_),
                        "ORG" + std::to_string(languageNumber_), languageNumber_, problems_,
                        layoutKeyLog_);
    if (description_.layoutPass) description_.layoutPass(placer, host_.pageMark());
    // Set again because the language number may have changed since LoadLanguageTables; the text
    // pass reads the active table.
    languages_.setActive(languageNumber_);
    RunTextPass(controls_, languages_, kept_, textConfig_);
}

void Skin::SwitchLanguage(int k) {
    // Numbers outside 1 .. kCount leave everything as it is.
    if (k < 1 || k > LanguageTables::kCount) return;
    const StateImagesConfig& images = description_.stateImages;
    host_.setOverlaysVisible(true);
    // With k = 2, button 2 shows the selected picture and buttons 1 and 3 the normal one.
    for (int n = 1; n <= LanguageTables::kCount; ++n) {
        ShowOnCopies(controls_, store_, images.languageButton.arg(n),
                     n == k ? images.selectedPicture : images.normalPicture);
    }
    if (!description_.languageMark.isEmpty()) {
        if (auto* mark = controls_.find<QAbstractButton>(description_.languageMark.arg(k))) {
            mark->setChecked(true);
        }
    }
    // Their items are replaced by the text pass; the choice is put back after.
    QList<std::pair<QComboBox*, int>> selections;
    for (const QString& name : description_.keptSelections) {
        if (auto* list = controls_.find<QComboBox>(name)) {
            selections.append({list, list->currentIndex()});
        }
    }
    for (const QString& name : description_.hiddenOnLanguageSwitch) {
        if (QWidget* w = controls_.find(name)) w->hide();
    }

    // Set before the passes, which read it.
    languageNumber_ = k;
    ApplyLayoutAndTexts();
    if (k == 1) host_.processPendingEvents();

    // The first copy of the new language's button is the one hovered now.
    const QList<QWidget*> button = controls_.copies("Btn_" + images.languageButton.arg(k));
    // Nothing is remembered when there is no copy or when the copy is not a label.
    rolling_->remember(button.isEmpty() ? nullptr : qobject_cast<QLabel*>(button.first()));
    rolling_->resetCounter();
    // The choices are restored only after the text pass has refilled the lists.
    for (const auto& [list, index] : selections) list->setCurrentIndex(index);
    host_.setApplicationTitle(ToQString(kept_.title()));
    // The page is refreshed while the overlays still cover it; they come down last.
    host_.refreshCurrentPage();
    host_.setOverlaysVisible(false);
}

QString Skin::LanguageText(std::string_view id) const {
    return ToQString(languages_.LanguageText(id));
}

TermLanguage SystemTermLanguage() {
    // The system locale name, such as "zh_CN", picks the term column.
    return TermLanguageForLocale(QLocale::system().name().toStdString());
}

void ShowStartupProblems(QWidget* parent, const StartupProblems& problems) {
    QMessageBox::critical(parent, QStringLiteral("Gaming Mouse"),
                          QString::fromStdString(problems.message()));
}

}  // namespace shell
