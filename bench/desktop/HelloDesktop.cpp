// The smallest desktop program: one window with one label. Whatever the
// programs cost beyond this is theirs.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "common/shell/probe/DesktopProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Hello"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world"), &window));
    window.show();
    shell::AttachDesktopProbe(window);
    return app.exec();
}
