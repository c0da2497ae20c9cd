#pragma once
// A pause group of the macro page: "Record Delay", "Default Delay" and "No
// Delay" as labels with lamp pictures, the hidden radio buttons that hold the
// choice and the number field of "Default Delay". The page's group (Gb_Delay:
// rb_RecDelay, IB_RecDelay, Img_RecDelay, Edt_Delay ...) and the insert
// panel's (rb_InsertRecDelay ..., Edt_InsertDelay) follow the same rules.

#include <QObject>
#include <QString>

#include "common/macro/EventList.h"
#include "common/shell/macro/MacroLists.h"

class QLineEdit;

namespace shell {

class ResourceStore;
class SkinRadioGroup;

class PauseGroup : public QObject {
    Q_OBJECT
public:
    enum Option { RecordDelay = 0, DefaultDelay = 1, NoDelay = 2 };

    // `prefix` is "" for the page's group and "Insert" for the insert panel's.
    PauseGroup(QWidget& root, const ResourceStore& store, const QString& prefix, QLineEdit* field,
               MacroListLookSource look, QObject* parent = nullptr);

    // The chosen option, -1 before the first choice.
    int chosen() const;
    // IB_RecDelayClick and its siblings: the option's lamp and radio button;
    // only "Default Delay" lets its field be typed in.
    void choose(int option);
    // The choice again, in the colours of the layout shown.
    void refresh();
    // The pause mode a recording follows ("Default Delay" with the field's
    // value, 50 when it holds none).
    macro::PauseHeader header() const;
    QLineEdit* field() const { return field_; }
    // The field grey while a recording runs.
    void greyField();

signals:
    // A user's click on an option, after it was chosen.
    void clicked(int option);

private:
    QWidget& root_;
    QString prefix_;
    QLineEdit* field_;
    MacroListLookSource look_;
    SkinRadioGroup* group_;
};

}  // namespace shell
