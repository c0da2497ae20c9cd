#include "orvandesk/window/FireMacroEditor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "common/keys/TextLookup.h"
#include "common/keys/dialogs/DialogSkin.h"
#include "common/keys/dialogs/MacroNameDialog.h"
#include "common/macro/MacroName.h"
#include "common/macro/MacroRecorder.h"
#include "common/platform/input/WindowInputCapture.h"
#include "common/shell/Controls.h"
#include "common/shell/SkinLabel.h"
#include "orvandesk/fire/FireSteps.h"
#include "orvandesk/session/OrvanSession.h"
#include "orvandesk/skin/OrvanSkin.h"

namespace orvandesk {

namespace {

namespace fire = orvan::fire;

// Reads the field as an integer and clamps it to [low, high]. A missing field or a text that is
// not a number gives the fallback. With 1..65535, "70000" gives 65535, and "" or "-" gives the
// fallback of 50.
int Clamped(const QLineEdit* edit, int low, int high, int fallback) {
    bool ok = false;
    const int v = edit != nullptr ? edit->text().toInt(&ok) : fallback;
    return std::clamp(ok ? v : fallback, low, high);
}

// The editor has no places in the layout tables: below the stage columns,
// beside the left-click toggle.
struct Place {
    const char* name;
    int x, y, w, h;
};
// Rectangles (x, y, w, h) in the parent's coordinates. Img_FireStart and Btn_FireStart share one
// rectangle.
constexpr Place kPlaces[] = {
    {"LB_FireMacroName", 340, 452, 100, 104}, {"LB_FireMacro", 446, 452, 188, 104},
    {"GB_FireDelay", 640, 446, 212, 78},      {"Img_FireStart", 640, 529, 110, 27},
    {"Btn_FireStart", 640, 529, 110, 27},     {"Btn_NewFireName", 756, 529, 96, 27},
    {"CB_InsertFire", 340, 562, 150, 22},     {"Edt_InsertFireDelay", 496, 562, 50, 22},
    {"edt_FireRepeat", 550, 562, 36, 22},     {"edt_FireXAxisValue", 590, 562, 40, 22},
    {"edt_FireYAxisValue", 634, 562, 40, 22}, {"Btn_FireInsert", 680, 562, 84, 22},
    {"Btn_FireDel", 768, 562, 84, 22},
};
// These are shown and hidden together by setShown. The list includes Img_FireDelay, which setShown
// hides again afterwards.
constexpr const char* kEditorControls[] = {
    "LB_FireMacroName", "LB_FireMacro",       "GB_FireDelay",       "Img_FireStart",
    "Btn_FireStart",    "Btn_NewFireName",    "CB_InsertFire",      "Edt_InsertFireDelay",
    "edt_FireRepeat",   "edt_FireXAxisValue", "edt_FireYAxisValue", "Btn_FireInsert",
    "Btn_FireDel",      "Img_FireDelay",
};

// Deleting one end of a repeat takes its other end along.
int Partner(const std::vector<std::string>& lines, int at) {
    const char kind = lines[static_cast<std::size_t>(at)][0];
    const int step = kind == '7' ? 1 : -1;
    int depth = 0;
    for (int i = at; i >= 1 && i < static_cast<int>(lines.size()); i += step) {
        const char k = lines[static_cast<std::size_t>(i)][0];
        if (k == kind) ++depth;
        if (k == (kind == '7' ? '8' : '7') && --depth == 0) return i;
    }
    return -1;
}

}  // namespace

FireMacroEditor::FireMacroEditor(PageContext context, QObject* parent)
    : QObject(parent), c_(context) {
    names_ = c_.control<QListWidget>(QStringLiteral("LB_FireMacroName"));
    steps_ = c_.control<QListWidget>(QStringLiteral("LB_FireMacro"));
    insertChoice_ = c_.control<QComboBox>(QStringLiteral("CB_InsertFire"));
    if (names_ != nullptr) {
        connect(names_, &QListWidget::currentRowChanged, this,
                [this](int row) { LB_FireMacroNameClick(row); });
    }
    // Connects a SkinLabel's clicked signal to a member handler. A control that is missing or is
    // not a SkinLabel is skipped.
    auto onClick = [this](const char* name, void (FireMacroEditor::*handler)()) {
        if (auto* l = c_.control<shell::SkinLabel>(QString::fromLatin1(name)))
            connect(l, &shell::SkinLabel::clicked, this, handler);
    };
    onClick("Btn_FireStart", &FireMacroEditor::Btn_FireStartClick);
    onClick("Btn_FireDel", &FireMacroEditor::Btn_FireDelClick);
    onClick("Btn_FireInsert", &FireMacroEditor::Btn_FireInsertClick);
    onClick("Btn_NewFireName", &FireMacroEditor::Btn_NewFireNameClick);
    if (auto* start = c_.control<shell::SkinLabel>(QStringLiteral("Btn_FireStart"))) {
        // The click that stops a recording is not part of it.
        connect(start, &shell::SkinLabel::entered, this, [this] {
            if (recorder_) recorder_->setOverRecordButton(true);
        });
        connect(start, &shell::SkinLabel::left, this, [this] {
            if (recorder_) recorder_->setOverRecordButton(false);
        });
    }
    auto* signedWhole =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this);
    // All five fields get the signed validator and a six-character limit. The range checks happen
    // later, in Clamped.
    const std::pair<const char*, const char*> initial[] = {{"Edt_FireDelay", "50"},
                                                           {"Edt_InsertFireDelay", "50"},
                                                           {"edt_FireRepeat", "10"},
                                                           {"edt_FireXAxisValue", "0"},
                                                           {"edt_FireYAxisValue", "0"}};
    for (const auto& [name, text] : initial) {
        if (auto* e = c_.control<QLineEdit>(QString::fromLatin1(name))) {
            e->setText(QString::fromLatin1(text));
            e->setValidator(signedWhole);
            e->setMaxLength(6);
        }
    }
    // Recording with the pauses as they happen is the default pause option.
    if (auto* rec = c_.control<QAbstractButton>(QStringLiteral("IB_FireRecDelay")))
        rec->setChecked(true);
}

// The capture is stopped so its callback cannot run after the editor is gone.
FireMacroEditor::~FireMacroEditor() {
    if (capture_) capture_->stop();
}

void FireMacroEditor::setCapture(std::unique_ptr<platform::InputCapture> capture) {
    // A running capture is stopped before it is replaced.
    if (capture_) capture_->stop();
    capture_ = std::move(capture);
}

void FireMacroEditor::place() {
    for (const Place& p : kPlaces) {
        if (QWidget* w = c_.control(QString::fromLatin1(p.name)))
            w->setGeometry(p.x, p.y, p.w, p.h);
    }
    const char* options[] = {"IB_FireRecDelay", "IB_FireDelayTime", "IB_FireNoDelay"};
    // The three pause options are stacked inside the group at 22-pixel steps (y 6, 28, 50).
    // Edt_FireDelay sits beside the second option at y 28.
    for (int k = 0; k < 3; ++k) {
        if (QWidget* w = c_.control(QString::fromLatin1(options[k])))
            w->setGeometry(8, 6 + 22 * k, 130, 20);
    }
    if (QWidget* w = c_.control(QStringLiteral("Edt_FireDelay"))) w->setGeometry(146, 28, 56, 20);
    // The value fields look like the stage fields the layout coloured.
    const QWidget* model = c_.control(QStringLiteral("Edt_FireCnt1"));
    const QString sheet = model != nullptr ? model->styleSheet() : QString();
    // The stage field's sheet is copied from its first '{' and prefixed with each editor field's
    // own selector. "QLineEdit { color: red }" becomes "#edt_FireRepeat { color: red }". A sheet
    // with no '{' leaves the editor fields as they were.
    const int open = static_cast<int>(sheet.indexOf(QLatin1Char('{')));
    if (open < 0) return;
    const QString rule = sheet.mid(open);
    for (const char* name : {"Edt_FireDelay", "Edt_InsertFireDelay", "edt_FireRepeat",
                             "edt_FireXAxisValue", "edt_FireYAxisValue", "CB_InsertFire"}) {
        if (QWidget* w = c_.control(QString::fromLatin1(name)))
            w->setStyleSheet(QStringLiteral("#%1 %2").arg(QString::fromLatin1(name), rule));
    }
}

void FireMacroEditor::setShown(bool shown) {
    // Positions are set before the controls are shown.
    if (shown) place();
    for (const char* name : kEditorControls) {
        if (QWidget* w = c_.control(QString::fromLatin1(name))) w->setVisible(shown);
    }
    // The picture behind the pause options is the macro page's larger box.
    if (QWidget* w = c_.control(QStringLiteral("Img_FireDelay"))) w->hide();
    if (shown) RefreshNames();
}

void FireMacroEditor::RefreshNames() {
    if (names_ == nullptr) return;
    const int keep = slot_;
    // The blocker keeps clear and addItem from running LB_FireMacroNameClick, which would reload
    // the steps from the bytes. The saved slot is selected again afterwards.
    const QSignalBlocker quiet(names_);
    names_->clear();
    for (const orvan::FireMacroName& name : c_.session.image().fireMacroNames) {
        names_->addItem(QString::fromStdU16String(macro::DecodeName(name)));
    }
    if (keep >= 0) names_->setCurrentRow(keep);
}

void FireMacroEditor::LB_FireMacroNameClick(int row) {
    // Ignored while recording. Rows outside 0..kFireMacroCount-1 are ignored too, including the -1
    // of a cleared list.
    if (recording() || row < 0 || row >= static_cast<int>(orvan::kFireMacroCount)) return;
    slot_ = row;
    lines_ = fire::StepLines(c_.session.image().fireMacroSteps[static_cast<std::size_t>(row)]);
    showLines();
}

// select is a line index, so select 1 picks list row 0. Anything below 1 selects nothing.
void FireMacroEditor::showLines(int select) {
    if (steps_ == nullptr) return;
    steps_->clear();
    // Line 0 is the header; the list shows the steps.
    for (std::size_t i = 1; i < lines_.size(); ++i) {
        steps_->addItem(QString::fromStdString(macro::EntryText(lines_[i])));
    }
    if (select >= 1) steps_->setCurrentRow(select - 1);
}

int FireMacroEditor::selectedLine() const {
    if (steps_ == nullptr || steps_->currentRow() < 0) return -1;
    // A current row counts only while its item is also selected, so a deselected current row gives
    // -1.
    return steps_->currentItem() != nullptr && steps_->currentItem()->isSelected()
               ? steps_->currentRow() + 1
               : -1;
}

// Returns false, leaving the bytes unchanged, when no slot is chosen or CompileStepLines gives no
// bytes.
bool FireMacroEditor::compile() {
    if (slot_ < 0) return false;
    const auto bytes = fire::CompileStepLines(lines_);
    if (!bytes) return false;
    c_.session.image().fireMacroSteps[static_cast<std::size_t>(slot_)] = *bytes;
    return true;
}

void FireMacroEditor::Btn_FireDelClick() {
    const int at = selectedLine();
    if (recording() || slot_ < 0 || at < 1 || at >= static_cast<int>(lines_.size())) return;
    const char kind = lines_[static_cast<std::size_t>(at)][0];
    // Only repeat starts and ends have partners. With no partner found (-1), only the chosen line
    // is erased.
    const int partner = kind == '7' || kind == '8' ? Partner(lines_, at) : -1;
    for (int i : {std::max(at, partner), std::min(at, partner)}) {
        if (i >= 1) lines_.erase(lines_.begin() + i);
    }
    compile();
    showLines(std::min(at, static_cast<int>(lines_.size()) - 1));
}

void FireMacroEditor::Btn_FireInsertClick() {
    if (recording() || slot_ < 0 || insertChoice_ == nullptr) return;
    // An empty slot gets the header line, so insert positions start at 1.
    if (lines_.empty()) lines_.push_back("00");
    const int choice = insertChoice_->currentIndex();
    const int selected = selectedLine();
    // Before the selected step, or after it; without one, at the start or the end.
    const bool before = choice == 0 || choice == 2 || choice == 4;
    int at = static_cast<int>(lines_.size());
    if (selected >= 1) {
        at = before ? selected : selected + 1;
    } else if (before) {
        at = 1;
    }
    std::string line;
    switch (choice) {
        case 0:
        case 1:
            // Delays take 1..65535, default 50. Moves take -128..127 on each axis, default 0.
            // Repeat counts take 0..255, default 10.
            line = fire::DelayLine(Clamped(
                c_.control<QLineEdit>(QStringLiteral("Edt_InsertFireDelay")), 1, 65535, 50));
            break;
        case 2:
        case 3:
            line = fire::MoveLine(
                Clamped(c_.control<QLineEdit>(QStringLiteral("edt_FireXAxisValue")), -128, 127, 0),
                Clamped(c_.control<QLineEdit>(QStringLiteral("edt_FireYAxisValue")), -128, 127, 0));
            break;
        case 4:
            line = fire::RepeatStartLine(
                Clamped(c_.control<QLineEdit>(QStringLiteral("edt_FireRepeat")), 0, 255, 10));
            break;
        case 5:
            line = fire::RepeatEndLine();
            break;
        default:
            // No choice (index -1) inserts nothing.
            return;
    }
    // The insert is tried on a copy. If the compiled size would exceed kFireMacroStepsSize, Str808
    // is shown and lines_ stays as it was.
    std::vector<std::string> next = lines_;
    next.insert(next.begin() + at, line);
    if (fire::CompiledSize(next) > orvan::kFireMacroStepsSize) {
        c_.frame.ShowMessageId("Str808");
        return;
    }
    lines_ = std::move(next);
    compile();
    showLines(at);
}

void FireMacroEditor::Btn_NewFireNameClick() {
    if (recording() || slot_ < 0) return;
    // The dialog is given this editor, deletes itself when closed, and open does not block; a
    // chosen name comes back through applyMacroName.
    auto* dialog = new keys::TForm3(keys::DialogSkinOf(c_.skin), *this, &c_.root);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void FireMacroEditor::setDialogOverlay(keys::DialogKind /*kind*/, bool shown) {
    // The kind is ignored. Both lists are disabled while any overlay is shown.
    if (names_ != nullptr) names_->setEnabled(!shown);
    if (steps_ != nullptr) steps_->setEnabled(!shown);
}

void FireMacroEditor::applyMacroName(const QString& name) {
    // An empty name or no chosen slot is ignored. A name equal to another slot's decoded name
    // shows Str106 and stores nothing, while the slot's own current name may be given again. The
    // field starts zeroed before EncodeName fills it.
    if (name.isEmpty() || slot_ < 0) return;
    auto& names = c_.session.image().fireMacroNames;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (static_cast<int>(k) != slot_ &&
            QString::fromStdU16String(macro::DecodeName(names[k])) == name) {
            c_.frame.ShowMessageId("Str106");
            return;
        }
    }
    orvan::FireMacroName field{};
    macro::EncodeName(name.toStdU16String(), field);
    names[static_cast<std::size_t>(slot_)] = field;
    RefreshNames();
}

void FireMacroEditor::Btn_FireStartClick() {
    if (recording()) {
        // The same button starts and stops. A stop by click passes false, so Str807 is not shown.
        stopRecording(false);
        return;
    }
    if (slot_ < 0) return;
    c_.session.DevTimer().stop();
    if (names_ != nullptr) names_->setEnabled(false);
    if (steps_ != nullptr) steps_->setEnabled(false);
    // The slot's bytes are zeroed at once. A recording that captures nothing is compiled from the
    // header line alone.
    c_.session.image().fireMacroSteps[static_cast<std::size_t>(slot_)].fill(0);
    lines_.clear();
    recorded_.clear();
    showLines();
    if (auto* group = c_.control(QStringLiteral("GB_FireDelay"))) group->setEnabled(false);

    macro::RecorderSettings settings;
    auto checked = [this](const char* name) {
        auto* b = c_.control<QAbstractButton>(QString::fromLatin1(name));
        return b != nullptr && b->isChecked();
    };
    // The pause option picks the mode. A fixed pause uses Edt_FireDelay clamped to 1..65535
    // (default 50), "no delay" also sets noDelayReserve, and otherwise the pauses are recorded.
    if (checked("IB_FireDelayTime")) {
        settings.pause = {
            macro::PauseMode::Default,
            Clamped(c_.control<QLineEdit>(QStringLiteral("Edt_FireDelay")), 1, 65535, 50)};
    } else if (checked("IB_FireNoDelay")) {
        settings.pause = {macro::PauseMode::None, 0};
        settings.noDelayReserve = true;
    } else {
        settings.pause = {macro::PauseMode::Record, 0};
    }
    settings.budget = kRecordingBudget;
    recorder_ = std::make_unique<macro::MacroRecorder>(recorded_, settings);
    // The capture is made on first use and kept for later recordings.
    if (!capture_) capture_ = platform::MakeInputCapture();
    // run is this recording's generation. stopRecording raises generation_, so events still queued
    // from this capture are dropped.
    const int run = ++generation_;
    shell::SetCaption(c_.control(QStringLiteral("Btn_FireStart")), c_.frame.languageText("Str401"));
    const bool started = capture_ && capture_->start([this, run](const platform::CapturedInput& e) {
        // May run on the capture's thread: only hand the event on.
        QMetaObject::invokeMethod(
            this,
            [this, run, e] {
                if (run == generation_ && recorder_) input(e);
            },
            Qt::QueuedConnection);
    });
    // Without a capture, or when it fails to start, stopRecording restores the controls at once.
    if (!started) stopRecording(false);
}

void FireMacroEditor::input(const platform::CapturedInput& e) {
    // Fire macros click the left button only.
    if (e.kind != platform::CapturedInput::Kind::Button ||
        e.button != platform::CapturedButton::Left)
        return;
    // The recorder returns true once the recording budget is used up.
    const bool stop = recorder_->button(macro::MouseButton::Left, e.down, e.tickMs);
    lines_ = recorded_;
    // The recorder's first line is replaced by the header "00", and the last line is selected so
    // the newest step is in view.
    if (!lines_.empty()) lines_[0] = "00";
    showLines(static_cast<int>(lines_.size()) - 1);
    if (stop) stopRecording(true);
}

void FireMacroEditor::stopRecording(bool full) {
    // The capture is stopped and the generation raised before recorder_ is reset, so no queued
    // event reaches input afterwards.
    if (capture_) capture_->stop();
    ++generation_;
    recorder_.reset();
    // An empty recording still gets the header line before it is compiled.
    if (lines_.empty()) lines_.push_back("00");
    compile();
    if (names_ != nullptr) names_->setEnabled(true);
    if (steps_ != nullptr) steps_->setEnabled(true);
    if (auto* group = c_.control(QStringLiteral("GB_FireDelay"))) group->setEnabled(true);
    shell::SetCaption(c_.control(QStringLiteral("Btn_FireStart")), c_.frame.languageText("Str400"));
    c_.session.DevTimer().start();
    // Str807 is shown only when the budget ended the recording.
    if (full) c_.frame.ShowMessageId("Str807");
}

}  // namespace orvandesk
