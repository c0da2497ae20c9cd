/*
 * Builds one three-option pause group. The constructor pairs each option's lamp picture and label,
 * found by prefix, into a SkinRadioGroup, and a user click runs choose() before it emits clicked.
 * choose() keeps the skin group, the hidden radio button and the delay field in step, and header()
 * turns the choice into the pause a recording follows.
 */
#include "common/shell/macro/PauseGroup.h"

#include <QLineEdit>
#include <QRadioButton>

#include "common/shell/SkinControls.h"

namespace shell {
namespace {

// This order fixes the option numbers 0 to 2 of the Option enum and of the control names.
constexpr const char* kOptions[] = {"RecDelay", "DelayTime", "NoDelay"};

}  // namespace

PauseGroup::PauseGroup(QWidget& root, const ResourceStore& store, const QString& prefix,
                       QLineEdit* field, MacroListLookSource look, QObject* parent)
    : QObject(parent), root_(root), prefix_(prefix), field_(field), look_(std::move(look)) {
    QList<SkinRadioGroup::Option> options;
    for (const char* option : kOptions) {
        const QString name = prefix + QLatin1String(option);
        options.append(SkinRadioGroup::Option{root.findChild<QWidget*>("Img_" + name),
                                              root.findChild<QWidget*>("IB_" + name)});
    }
    group_ =
        new SkinRadioGroup(store, options, QStringLiteral("RdS_E"), QStringLiteral("RdS_D"), this);
    connect(group_, &SkinRadioGroup::clicked, this, [this](int option) {
        choose(option);
        emit clicked(option);
    });
}

int PauseGroup::chosen() const {
    return group_->chosen();
}

void PauseGroup::choose(int option) {
    // Out-of-range values, including -1, change nothing.
    if (option < 0 || option > 2) return;
    group_->setChosen(option);
    const QString radio = "rb_" + prefix_ + QLatin1String(kOptions[option]);
    if (auto* rb = root_.findChild<QRadioButton*>(radio)) rb->setChecked(true);
    if (field_ == nullptr) return;
    const bool editable = option == DefaultDelay;
    field_->setReadOnly(!editable);
    PaintMacroField(field_, look_(), editable);
}

void PauseGroup::refresh() {
    // Before any choice, -1 becomes 0, so Record Delay is chosen.
    choose(std::max(chosen(), 0));
}

macro::PauseHeader PauseGroup::header() const {
    switch (chosen()) {
        case DefaultDelay: {
            bool ok = false;
            // "120" gives 120 ms; text that is not a whole number, or no field at all, gives 50.
            const int ms = field_ != nullptr ? field_->text().toInt(&ok) : 0;
            return {macro::PauseMode::Default, ok ? ms : 50};
        }
        case NoDelay:
            return {macro::PauseMode::None, 0};
        // Also -1 before any choice, which records real delays.
        default:
            return {macro::PauseMode::Record, 0};
    }
}

void PauseGroup::greyField() {
    if (field_ != nullptr) SetTextColour(field_, kGreyText);
}

}  // namespace shell
