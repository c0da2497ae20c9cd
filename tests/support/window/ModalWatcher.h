#pragma once
// For window tests of both programs: answers the modal dialogs a window
// opens, keeping what they said. Message boxes close with OK, Yes / No
// questions take queued answers and password boxes queued passwords.

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

namespace rig {

// Closes message boxes with OK (keeping their texts) and answers password
// boxes from a queue (nothing queued: Cancel).
class ModalWatcher : public QObject {
public:
    ModalWatcher();
    std::vector<QString> messages;
    std::vector<QString> captions;
    int passwordPrompts = 0;
    std::deque<QString> passwords;
    // Answers to Yes / No questions, in order; none queued: Yes.
    std::deque<bool> answers;
    std::vector<QString> questions;
    // Sees each dialog before it is answered.
    std::function<void(QWidget*)> inspect;

private:
    void poll();
    QTimer timer_;
};

}  // namespace rig
