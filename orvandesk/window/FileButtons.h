#pragma once
// The buttons that replace the whole configuration: the three reset buttons
// (default images 1 to 3), the engineering page's restore-defaults button,
// and saving and loading the BIN file. The session runs the sequences; this
// asks for the file and tells the user what went wrong.

#include <QObject>
#include <QString>

#include "orvandesk/image/BinFile.h"
#include "orvandesk/window/PageContext.h"

namespace orvandesk {

class FileButtons : public QObject {
    Q_OBJECT
public:
    explicit FileButtons(PageContext context, QObject* parent = nullptr);

    void Btn_Confirm1_0Click() { confirmClick(1); }
    void Btn_Confirm2_0Click() { confirmClick(2); }
    void Btn_Confirm3_0Click() { confirmClick(3); }
    void Btn_DefaultClick();
    void Btn_Save_0Click();
    void Btn_Load_0Click();
    // The second halves of save and load, once a file is chosen (tests call
    // these directly, as the dialogs would). The save asks before replacing
    // the file it writes (the chosen name with ".bin").
    void saveBinTo(const QString& chosen);
    void loadBinFrom(const QString& path);

private:
    void confirmClick(int n);
    // A failed save or load in the active language.
    void showFailure(const orvan::BinFileResult& result);

    PageContext c_;
};

}  // namespace orvandesk
