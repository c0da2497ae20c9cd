/*
 * Binds the three fire keys' count and interval line edits and hold check boxes to the session's
 * FireKeys model, in both directions. Typed text is corrected by the orvan::fire rules, then
 * SettingFireKey gathers all three keys from the fields and passes them to the session. The
 * model's changed notice runs RefreshFireKey, which writes the model back into the fields. busy_
 * couples the two directions: while it is set, the field handlers and the model notice do nothing,
 * so filling the fields writes nothing back and applying a change does not refill the fields.
 */
#include "orvandesk/window/FireKeyFields.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>

#include "common/shell/SkinControls.h"
#include "orvandesk/fire/FireKeyRules.h"
#include "orvandesk/session/OrvanSession.h"

namespace orvandesk {

namespace {

QString N(int n) {
    return QString::number(n);
}

// Calls `left` when the field loses the focus.
class LeaveWatcher : public QObject {
public:
    // Built with the count field as its parent, so the watcher is deleted together with the field.
    LeaveWatcher(QObject* parent, std::function<void()> left)
        : QObject(parent), left_(std::move(left)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) left_();
        // The event is passed on, so the field still handles its own loss of focus.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> left_;
};

}  // namespace

FireKeyFields::FireKeyFields(PageContext context, QObject* parent) : QObject(parent), c_(context) {
    // One validator, owned by this object, is shared by all six fields. It accepts only digits,
    // and the empty text as well.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int n = 1; n <= static_cast<int>(orvan::kFireKeyCount); ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // A control missing from the skin leaves a null entry, and every later use checks for
        // null.
        counts_[i] = c_.control<QLineEdit>("Edt_Repeat" + N(n));
        intervals_[i] = c_.control<QLineEdit>("Edt_DelayTime" + N(n));
        if (QLineEdit* count = counts_[i]) {
            count->setValidator(digits);
            // Two digits allow counts up to 99 to be typed; the intervals below take four, up to
            // 9999.
            count->setMaxLength(2);
            count->show();
            // textEdited fires only on user typing, not on setText, so writing a corrected text
            // does not run this handler again.
            connect(count, &QLineEdit::textEdited, this, [this, n] { Edt_RepeatChange(n); });
            // Only count fields get a correction when they lose focus; interval fields are
            // corrected on every keystroke only.
            count->installEventFilter(new LeaveWatcher(count, [this, n] { Edt_RepeatExit(n); }));
        }
        if (QLineEdit* interval = intervals_[i]) {
            interval->setValidator(digits);
            interval->setMaxLength(4);
            interval->show();
            connect(interval, &QLineEdit::textEdited, this, [this, n] { Edt_DelayTimeChange(n); });
        }
        QWidget* picture = c_.control("Img_Fire" + N(n) + "Continue");
        QWidget* label = c_.control("lbl_Fire" + N(n) + "Continue");
        if (picture != nullptr) {
            holds_[i] = new shell::SkinCheck(c_.store, picture, label, QStringLiteral("CbS_E"),
                                             QStringLiteral("CbS_D"), this);
            connect(holds_[i], &shell::SkinCheck::toggled, this,
                    [this, n] { lbl_FireContinueClick(n); });
        }
    }
    // The engineering page and every read change the model: the fields follow.
    QPointer<FireKeyFields> self(this);
    c_.session.fireKeys().changed.subscribe([self] {
        if (self && !self->busy_) self->RefreshFireKey();
    });
    RefreshFireKey();
}

bool FireKeyFields::holdShown(int n) const {
    const shell::SkinCheck* hold = holds_[static_cast<std::size_t>(n - 1)];
    return hold != nullptr && hold->isChecked();
}

// Leaves the field alone when the text is unchanged, so the cursor stays put. Otherwise the cursor
// is clamped to the new length: a cursor at 4 in "1234" corrected to "99" moves to 2.
void FireKeyFields::setText(QLineEdit* field, const QString& text) {
    if (field == nullptr || field->text() == text) return;
    const int cursor = field->cursorPosition();
    field->setText(text);
    field->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}

void FireKeyFields::RefreshFireKey() {
    // The old value is restored rather than cleared, so a call made while busy_ is already set
    // does not end the guard early.
    const bool was = busy_;
    busy_ = true;
    const orvan::FireKeys& keys = c_.session.fireKeys();
    for (int n = 1; n <= static_cast<int>(orvan::kFireKeyCount); ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const orvan::FireKey& k = keys.key(n);
        setText(counts_[i], N(k.count));
        setText(intervals_[i], N(k.intervalMs));
        // setChecked may emit toggled, and busy_ makes lbl_FireContinueClick ignore it.
        if (holds_[i] != nullptr) holds_[i]->setChecked(k.hold);
    }
    busy_ = was;
}

void FireKeyFields::Edt_RepeatChange(int n) {
    QLineEdit* field = countField(n);
    if (busy_ || field == nullptr) return;
    setText(field,
            QString::fromStdString(orvan::fire::CorrectCountTyping(field->text().toStdString())));
    SettingFireKey();
}

void FireKeyFields::Edt_RepeatExit(int n) {
    QLineEdit* field = countField(n);
    if (busy_ || field == nullptr) return;
    const QString corrected =
        QString::fromStdString(orvan::fire::CorrectCountLeaving(field->text().toStdString()));
    // Only a text that the leave rule changed is written back and applied. Leaving an unchanged
    // field sends nothing.
    if (corrected == field->text()) return;
    setText(field, corrected);
    SettingFireKey();
}

void FireKeyFields::Edt_DelayTimeChange(int n) {
    QLineEdit* field = intervalField(n);
    if (busy_ || field == nullptr) return;
    setText(field,
            QString::fromStdString(orvan::fire::CorrectInterval(field->text().toStdString())));
    SettingFireKey();
}

// The key number is unused because SettingFireKey always sends all three keys.
void FireKeyFields::lbl_FireContinueClick(int /*n*/) {
    if (busy_) return;
    SettingFireKey();
}

void FireKeyFields::SettingFireKey() {
    orvan::OrvanSession& s = c_.session;
    if (s.loading()) return;
    // Every key is built from its fields. FieldValue gets the field text together with the model's
    // current value, and a missing control keeps the model's value.
    std::array<orvan::FireKey, orvan::kFireKeyCount> keys{};
    for (int n = 1; n <= static_cast<int>(orvan::kFireKeyCount); ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const orvan::FireKey& now = s.fireKeys().key(n);
        keys[i].count = counts_[i] != nullptr
                            ? orvan::fire::FieldValue(counts_[i]->text().toStdString(), now.count)
                            : now.count;
        keys[i].intervalMs =
            intervals_[i] != nullptr
                ? orvan::fire::FieldValue(intervals_[i]->text().toStdString(), now.intervalMs)
                : now.intervalMs;
        keys[i].hold = holds_[i] != nullptr ? holds_[i]->isChecked() : now.hold;
    }
    // The hold boxes stay as the user set them while the change is applied.
    busy_ = true;
    s.refreshKeyContext();
    s.SettingFireKey(keys);
    busy_ = false;
}

}  // namespace orvandesk
