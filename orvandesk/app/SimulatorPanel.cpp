/*
 * Builds a separate control window for the stored simulated mouse: a plug switch, hold buttons
 * that press and release the mouse's DPI and key-set buttons, and fault switches that each toggle
 * one failure on the mouse or the store. Every control acts on the store directly through its
 * lambda, so the panel keeps no state of its own.
 */
#include "orvandesk/app/SimulatorPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/shell/simulate/Simulate.h"
#include "orvandesk/app/SimulatedMouseStore.h"
#include "orvandesk/device/OrvanCommands.h"

namespace orvandesk {

namespace {

QCheckBox* Switch(QLayout* layout, const QString& name, const QString& text) {
    return shell::SimulatorSwitch(layout, name, text);
}

}  // namespace

SimulatorPanel::SimulatorPanel(SimulatedMouseStore& store)
    : QWidget(nullptr, Qt::Window), store_(store) {
    setObjectName(QStringLiteral("SimulatorPanel"));
    setWindowTitle(QStringLiteral("Simulated mouse"));
    auto* layout = new QVBoxLayout(this);

    auto* plugged = Switch(layout, QStringLiteral("sim_Plugged"), QStringLiteral("Plugged in"));
    // Checked before the connect, so setting the starting state does not call setPlugged.
    plugged->setChecked(store_.plugged());
    connect(plugged, &QCheckBox::toggled, this, [this](bool on) { store_.setPlugged(on); });

    auto* buttons = new QGroupBox(QStringLiteral("Mouse buttons (hold to press)"));
    auto* buttonLayout = new QVBoxLayout(buttons);
    const std::pair<const char*, const char*> dpi[] = {
        {"sim_DpiCycle", "DPI cycle"}, {"sim_DpiUp", "DPI up"}, {"sim_DpiDown", "DPI down"}};
    // Codes match the dpi entries by index: cycle 1, up 2, down 4.
    const uint8_t codes[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(dpi[i].second));
        b->setObjectName(QString::fromLatin1(dpi[i].first));
        // Copied per iteration so each button's lambda keeps its own code.
        const uint8_t code = codes[i];
        connect(b, &QPushButton::pressed, this,
                [this, code] { store_.mouse().pressDpiButton(code); });
        // Every button releases the same way, whichever one was pressed.
        connect(b, &QPushButton::released, this, [this] { store_.mouse().releaseButton(); });
        buttonLayout->addWidget(b);
    }
    auto* keySet = new QPushButton(QStringLiteral("Key set"));
    keySet->setObjectName(QStringLiteral("sim_KeySet"));
    connect(keySet, &QPushButton::pressed, this, [this] { store_.mouse().pressKeySetButton(); });
    connect(keySet, &QPushButton::released, this, [this] { store_.mouse().releaseButton(); });
    buttonLayout->addWidget(keySet);
    layout->addWidget(buttons);

    auto* faults = new QGroupBox(QStringLiteral("Faults"));
    auto* faultLayout = new QVBoxLayout(faults);
    connect(Switch(faultLayout, QStringLiteral("sim_RefuseRead"),
                   QStringLiteral("Refuse memory reads")),
            &QCheckBox::toggled, this,
            [this](bool on) { store_.mouse().refuseCommand(orvan::MEM_READ, on); });
    connect(Switch(faultLayout, QStringLiteral("sim_RefuseWrite"),
                   QStringLiteral("Refuse memory writes")),
            &QCheckBox::toggled, this,
            [this](bool on) { store_.mouse().refuseCommand(orvan::MEM_WRITE, on); });
    connect(Switch(faultLayout, QStringLiteral("sim_LoseChunks"),
                   QStringLiteral("Lose every 20th chunk")),
            &QCheckBox::toggled, this, [this](bool on) {
                // Off passes a default-constructed ChunkLoss in place of the {20, 0, 0} used when
                // on.
                store_.mouse().loseChunks(on ? sim::OrvanMouse::ChunkLoss{20, 0, 0}
                                             : sim::OrvanMouse::ChunkLoss{});
            });
    // The fault lives in the store, which also keeps it out of the saved file.
    connect(Switch(faultLayout, QStringLiteral("sim_WrongIds"),
                   QStringLiteral("Wrong ids (1, 2) from the next plug")),
            &QCheckBox::toggled, this, [this](bool on) { store_.setWrongIds(on); });
    connect(Switch(faultLayout, QStringLiteral("sim_WrongIdentity"),
                   QStringLiteral("Answer as another chip")),
            &QCheckBox::toggled, this, [this](bool on) {
                // Starts from a fresh copy of kIdentity each time, so turning the switch off sets
                // the unchanged identity back; on clears only byte 1.
                auto identity = sim::OrvanMouse::kIdentity;
                if (on) identity[1] = 0x00;
                store_.mouse().setIdentity(identity);
            });
    layout->addWidget(faults);

    // Shows which file the mouse memory is kept in.
    shell::AddMemoryFileLabel(layout, store_.file());
    setFixedWidth(300);
}

void SimulatorPanel::showBeside(const QWidget& mainWindow) {
    shell::ShowBeside(*this, mainWindow);
}

}  // namespace orvandesk
