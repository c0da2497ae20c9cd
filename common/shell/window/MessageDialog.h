#pragma once
// The modal message dialog every message of the program goes through, the
// Yes / No question, and the password box of the hidden gestures.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace shell {

class ResourceStore;

// What the message dialog takes from the program's skin: the frame picture
// "Msg" with the button pictures "BtnS" and "ExitS" (as the key dialogs use
// them), and the active language's font. Without a store, or without the
// frame picture, the dialog draws a plain dark panel of its own.
struct DialogLook {
    const ResourceStore* store = nullptr;
    QString fontFamily;
    int fontPoints = 10;
};

// A borderless, always-on-top, modal box in the program's look: the title
// (the application title) at the top of the panel, the text in its middle,
// and one OK button, or Yes and No. Line breaks at the end of the text are
// dropped, so no message ends in an empty line. Escape and the close cross
// answer OK, or No for a question; so does Enter for a question, so that
// Enter never starts what cannot be undone.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(QWidget* parent, const QString& title, const QString& text,
                  const DialogLook& look, bool question = false, const QString& yes = QString(),
                  const QString& no = QString());

    // The text as shown.
    const QString& text() const { return text_; }
    bool isQuestion() const { return question_; }
    // Ends the dialog as a click on Yes (true) or on No / OK would.
    void answer(bool yes);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addButton(const QString& name, const QString& kind, const QString& caption, QPoint at,
                   bool yes);

    const ResourceStore* store_;
    QString text_;
    bool question_;
    bool framed_ = false;  // the frame picture was found
    QRect panel_;
};

// No icon, the application title as caption, one OK button, the active
// language's font. Returns when the user has closed it.
void RefreshFormMessagDialog(QWidget* parent, const QString& title, const QString& text,
                             const DialogLook& look);

// A question with Yes and No buttons in the active language; No is the
// default. True for Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text, const QString& yes,
              const QString& no, const DialogLook& look);

// Text without the line breaks and blanks at its end.
QString WithoutTrailingLines(const QString& text);

// The password box: "Password", "PASSWORD:", characters shown as "*", "OK"
// and "Cancel". Nothing when cancelled.
std::optional<QString> dlgPass(QWidget* parent);

}  // namespace shell
