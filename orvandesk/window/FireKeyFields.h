#pragma once
// The fire keys on the advanced page: count (Edt_Repeat1..3), interval
// (Edt_DelayTime1..3) and hold (lbl_Fire1Continue..3). Every change ends in
// the session's SettingFireKey; the fields follow the session's FireKeys
// model, which the engineering page edits too.

#include <QObject>
#include <array>

#include "orvandesk/state/FireKeys.h"
#include "orvandesk/window/PageContext.h"

class QLineEdit;

namespace shell {
class SkinCheck;
}

namespace orvandesk {

class FireKeyFields : public QObject {
    Q_OBJECT
public:
    explicit FireKeyFields(PageContext context, QObject* parent = nullptr);

    // RefreshFireKey: the fields from the model (after a read, and whenever
    // another page changed the fire keys).
    void RefreshFireKey();

    // Fire key n = 1..3.
    void Edt_RepeatChange(int n);
    void Edt_RepeatExit(int n);
    void Edt_DelayTimeChange(int n);
    void lbl_FireContinueClick(int n);

    QLineEdit* countField(int n) const { return counts_[static_cast<std::size_t>(n - 1)]; }
    QLineEdit* intervalField(int n) const { return intervals_[static_cast<std::size_t>(n - 1)]; }
    bool holdShown(int n) const;

private:
    // The fields as they stand, into the session.
    void SettingFireKey();
    // Puts corrected text into a field without running its handler again.
    void setText(QLineEdit* field, const QString& text);

    PageContext c_;
    std::array<QLineEdit*, orvan::kFireKeyCount> counts_{};
    std::array<QLineEdit*, orvan::kFireKeyCount> intervals_{};
    std::array<shell::SkinCheck*, orvan::kFireKeyCount> holds_{};
    // Set while the fields are filled or a change is applied: the fields'
    // own signals and the model's notice then change nothing.
    bool busy_ = false;
};

}  // namespace orvandesk
