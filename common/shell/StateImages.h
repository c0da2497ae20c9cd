#pragma once
// State pictures of the skinned buttons: normal, mouse over and pressed or
// selected, by button kind. Each handler finds its picture from the name of
// the label that got the event ("Btn_Name_3" -> "Img_Name_3"); kinds
// that show the same state on every page change all copies. The kinds, their
// labels and pictures are the program's.

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "common/shell/Controls.h"
#include "common/shell/ResourceStore.h"
#include "common/shell/ShellView.h"
#include "common/shell/SkinStyle.h"
#include "common/shell/TextRolling.h"

namespace shell {

struct ButtonKind {
    enum class Freeze {
        Never,
        StatusRefresh,                  // while the status-refresh flag is set
        StatusRefreshOrPageOneOverlay,  // also while page 1's overlay is up
        StatusRefreshOrNoDevice         // also while no mouse is connected
    };
    enum class AfterLeave { Nothing, CurrentPageSelected, ActiveLanguageSelected };

    QString name;  // the kind's letter or name, for tests and messages
    QRegularExpression labels;
    // Pictures on enter, leave and click; empty: none. "%1" stands for the
    // label's last digit (one picture per numbered button).
    QString enter;
    QString leave;
    QString press;
    bool allCopies = false;  // every copy of the picture, not the hovered one
    Freeze freeze = Freeze::Never;
    AfterLeave afterLeave = AfterLeave::Nothing;
    bool startsRolling = false;
    // Text entries without pictures: on enter white on the highlight colour,
    // on leave these (text, background) colours.
    std::function<std::pair<ColourRef, ColourRef>()> textColours;
    // A group of numbered buttons (ShellView::selectedInGroup): the selected
    // one keeps its picture when the mouse leaves it.
    QString group;
};

struct StateImagesConfig {
    std::vector<ButtonKind> kinds;
    // Page-strip element of page mark 1..n ("Name" for Img_Name_n, Btn_Name_n).
    QStringList pageStrip;
    // Language k's strip element; "%1" stands for k.
    QString languageButton = QStringLiteral("Lang%1");
    // Page and language buttons, not selected.
    QString normalPicture = QStringLiteral("SetS_01");
    // The current page's and active language's button.
    QString selectedPicture = QStringLiteral("SetS_03");
    // The page strip while no mouse is connected: the buttons that lead
    // nowhere yet, and the current page's.
    QString noDeviceNormalPicture = QStringLiteral("SetS_04");
    QString noDeviceSelectedPicture = QStringLiteral("SetS_05");
};

// The first kind whose labels match, or null.
const ButtonKind* ButtonKindOf(const StateImagesConfig& config, const QString& labelName);

// The page-strip element of a page mark, empty outside 1..n.
QString PageStripBase(const StateImagesConfig& config, int pageMark);

// Puts one picture on all copies of a page-strip picture ("Name" -> Img_Name_n).
void ShowOnCopies(Controls& controls, const ResourceStore& store, const QString& base,
                  const QString& picture);

// The normal picture on every page button, as before a page is selected.
void ShowNavigationNormal(Controls& controls, const ResourceStore& store,
                          const StateImagesConfig& config);

// The no-device pictures on the page strip, the selected one on the strip
// element of `pageMark`.
void ShowNavigationNoDevice(Controls& controls, const ResourceStore& store,
                            const StateImagesConfig& config, int pageMark);

class StateImages : public QObject {
    Q_OBJECT
public:
    StateImages(Controls& controls, const ResourceStore& store, const ShellView& view,
                TextRolling& rolling, const StateImagesConfig& config,
                std::function<int()> languageNumber, QObject* parent = nullptr);

    // Connects every SkinLabel of the window that has a kind to the handlers;
    // labels attached before are left as they are.
    void attach();

    void enter(QWidget* label);
    void leave(QWidget* label);
    void click(QWidget* label);

    // The selected picture on the current page's and the active language's
    // strip buttons.
    void showCurrentPageSelected();
    void showActiveLanguageSelected();

private:
    void showState(const ButtonKind& kind, const QString& labelName, const QString& picture);
    bool frozen(const ButtonKind& kind) const;
    // The label is the current page's or the active language's button,
    // which keeps its selected picture under the mouse.
    bool showsSelected(const ButtonKind& kind, const QString& labelName) const;

    Controls& c_;
    const ResourceStore& store_;
    const ShellView& view_;
    TextRolling& rolling_;
    const StateImagesConfig& config_;
    std::function<int()> language_;
};

}  // namespace shell
