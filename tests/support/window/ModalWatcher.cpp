/*
 * Polls every 5 ms from the Qt event loop for the active modal widget and answers it by its type.
 * shell::MessageDialog questions take the next queued answer; other MessageDialogs and
 * QMessageBoxes are recorded and closed; QInputDialogs get the next queued password or are
 * rejected. Nothing happens while no modal is open.
 */
#include "tests/support/window/ModalWatcher.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "common/shell/window/MessageDialog.h"

namespace rig {

ModalWatcher::ModalWatcher() {
    // Polling works because a modal dialog's own event loop still runs this timer while the dialog
    // waits.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
    timer_.start();
}

void ModalWatcher::poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    if (inspect) {
        inspect(w);
        // The inspector may have answered it itself.
        if (QApplication::activeModalWidget() != w || !w->isVisible()) return;
    }
    if (auto* dialog = qobject_cast<shell::MessageDialog*>(w); dialog && dialog->isQuestion()) {
        questions.push_back(dialog->text());
        // Yes is the default when the queue is empty; an answer is consumed only when one was
        // queued.
        const bool yes = answers.empty() || answers.front();
        if (!answers.empty()) answers.pop_front();
        dialog->answer(yes);
    } else if (dialog != nullptr) {
        messages.push_back(dialog->text());
        captions.push_back(dialog->windowTitle());
        dialog->answer(false);
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
        // A standard box (the file dialog asks with one).
        messages.push_back(box->text());
        captions.push_back(box->windowTitle());
        box->done(QMessageBox::Ok);
    } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
        ++passwordPrompts;
        if (passwords.empty()) {
            input->reject();
        } else {
            input->setTextValue(passwords.front());
            passwords.pop_front();
            input->accept();
        }
    }
}

}  // namespace rig
