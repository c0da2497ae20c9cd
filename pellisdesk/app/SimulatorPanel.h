#pragma once
// "Simulated mouse": a small window beside pellisdesk's main window with
// which the user of --simulate plugs and unplugs the simulated Pellis mouse,
// chooses its memory kind and layout variant, and switches faults on.

#include <QWidget>

namespace pellisdesk {

class SimulatedMouseStore;

class SimulatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit SimulatorPanel(SimulatedMouseStore& store);

    void showBeside(const QWidget& mainWindow);

private:
    SimulatedMouseStore& store_;
};

}  // namespace pellisdesk
