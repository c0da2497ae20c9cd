/*
 * Builds the "Simulated mouse" window. Every control writes straight into the SimulatedMouseStore
 * held by reference, so the store must outlive the panel. Each control takes its starting state
 * from the store before its handler is connected, so building the panel changes nothing in the
 * store. The plug switch and the two choices go to setPlugged, setKind and setVariantCode. The
 * fault switches act on the mouse the store holds at the moment they are toggled.
 */
#include "pellisdesk/app/SimulatorPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/shell/simulate/Simulate.h"
#include "pellisdesk/app/SimulatedMouseStore.h"
#include "pellisdesk/device/PellisCommands.h"

namespace pellisdesk {

namespace {

using Mouse = sim::PellisMouse;

// Two exclusive choices in a group box; `first` is checked when `firstOn`.
QGroupBox* Choice(const QString& title, const QString& firstName, const QString& first,
                  const QString& secondName, const QString& second, bool firstOn,
                  const std::function<void(bool)>& chosenFirst) {
    // The QButtonGroup is a child of the box, which makes the two radio buttons exclusive and ties
    // the group's lifetime to the box.
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    auto* a = new QRadioButton(first);
    a->setObjectName(firstName);
    auto* b = new QRadioButton(second);
    b->setObjectName(secondName);
    group->addButton(a);
    group->addButton(b);
    layout->addWidget(a);
    layout->addWidget(b);
    (firstOn ? a : b)->setChecked(true);
    // Only the first button is connected. Because the group is exclusive, its toggled signal fires
    // on either choice: picking the second button unchecks the first and calls chosenFirst(false).
    // The initial setChecked runs before this connect, so it triggers no callback.
    QObject::connect(a, &QRadioButton::toggled, box, [chosenFirst](bool on) { chosenFirst(on); });
    return box;
}

}  // namespace

SimulatorPanel::SimulatorPanel(SimulatedMouseStore& store)
    : QWidget(nullptr, Qt::Window), store_(store) {
    setObjectName(QStringLiteral("SimulatorPanel"));
    setWindowTitle(QStringLiteral("Simulated mouse"));
    auto* layout = new QVBoxLayout(this);

    auto* plugged =
        shell::SimulatorSwitch(layout, QStringLiteral("sim_Plugged"), QStringLiteral("Plugged in"));
    // The switch is checked before toggled is connected, so the starting state does not call
    // setPlugged.
    plugged->setChecked(store_.plugged());
    connect(plugged, &QCheckBox::toggled, this, [this](bool on) { store_.setPlugged(on); });

    // "Flash" is the first choice, so true maps to Kind::Flash and false to Kind::Eeprom.
    layout->addWidget(Choice(
        QStringLiteral("Memory kind (from the next plug)"), QStringLiteral("sim_Flash"),
        QStringLiteral("Flash (with macros)"), QStringLiteral("sim_Eeprom"),
        QStringLiteral("EEPROM (no macros)"), store_.kind() == Mouse::Kind::Flash,
        [this](bool flash) { store_.setKind(flash ? Mouse::Kind::Flash : Mouse::Kind::Eeprom); }));
    // The first choice is checked only for 0x3A; any other stored code shows the 0x1D button as
    // checked.
    layout->addWidget(Choice(QStringLiteral("Layout variant (from the next plug)"),
                             QStringLiteral("sim_Colon"), QStringLiteral("':' (0x3A)"),
                             QStringLiteral("sim_Star"), QStringLiteral("'*' (0x1D)"),
                             store_.variantCode() == 0x3A,
                             [this](bool colon) { store_.setVariantCode(colon ? 0x3A : 0x1D); }));

    auto* faults = new QGroupBox(QStringLiteral("Faults"));
    auto* faultLayout = new QVBoxLayout(faults);
    // Refusing both the flash and the EEPROM read commands covers whichever memory kind the mouse
    // currently has.
    connect(shell::SimulatorSwitch(faultLayout, QStringLiteral("sim_RefuseRead"),
                                   QStringLiteral("Refuse parameter reads")),
            &QCheckBox::toggled, this, [this](bool on) {
                store_.mouse().refuseCommand(pellis::FLASH_READ, on);
                store_.mouse().refuseCommand(pellis::EEPROM_READ, on);
            });
    // The same pairing applies to writes: both FLASH_WRITE and EEPROM_WRITE are refused or allowed
    // together.
    connect(shell::SimulatorSwitch(faultLayout, QStringLiteral("sim_RefuseWrite"),
                                   QStringLiteral("Refuse parameter writes")),
            &QCheckBox::toggled, this, [this](bool on) {
                store_.mouse().refuseCommand(pellis::FLASH_WRITE, on);
                store_.mouse().refuseCommand(pellis::EEPROM_WRITE, on);
            });
    connect(shell::SimulatorSwitch(faultLayout, QStringLiteral("sim_LoseChunks"),
                                   QStringLiteral("Lose every 20th chunk")),
            &QCheckBox::toggled, this, [this](bool on) {
                // Checking passes ChunkLoss{20, 0, 0}, and unchecking passes a default
                // ChunkLoss{}.
                store_.mouse().loseChunks(on ? Mouse::ChunkLoss{20, 0, 0} : Mouse::ChunkLoss{});
            });
    layout->addWidget(faults);
    // Shows the path of the file the store saves into.
    shell::AddMemoryFileLabel(layout, store_.file());
    setFixedWidth(300);
}

void SimulatorPanel::showBeside(const QWidget& mainWindow) {
    // Placement relative to the main window is left to shell::ShowBeside.
    shell::ShowBeside(*this, mainWindow);
}

}  // namespace pellisdesk
