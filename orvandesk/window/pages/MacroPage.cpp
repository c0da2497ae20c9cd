// Macro page (gbPage4): the three macro lists, the record and new buttons,
// the pause group, the insert panel, the dialog overlay and the two popup
// panels of the lists. The layout pass places them; MacroPage drives them.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

namespace {

QListWidget* MacroList(QWidget* page, const char* name) {
    auto* list = new QListWidget(page);
    list->setObjectName(QString::fromLatin1(name));
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::ClickFocus);
    return list;
}

// A button of the page: its picture and the transparent label over it.
void Button(QWidget* parent, const char* base) {
    Picture(parent, QStringLiteral("Img_%1").arg(QLatin1String(base)));
    Label(parent, QStringLiteral("Btn_%1").arg(QLatin1String(base)));
}

// Three pause options, each a lamp picture with its label and a hidden
// radio button that holds the choice.
void PauseOptions(QWidget* group, const char* prefix) {
    for (const char* option : {"RecDelay", "DelayTime", "NoDelay"}) {
        const QString name = QLatin1String(prefix) + QLatin1String(option);
        Picture(group, "Img_" + name);
        auto* label = Label(group, "IB_" + name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(6);
        label->resize(150, 19);
        auto* radio = new QRadioButton(group);
        radio->setObjectName("rb_" + name);
        radio->hide();
    }
}

// A group without a frame or title: the page picture draws its box.
QGroupBox* Group(QWidget* page, const QString& name, QSize size) {
    auto* group = new QGroupBox(page);
    group->setObjectName(name);
    group->setFlat(true);
    group->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { border: none; margin: 0px; padding: 0px; }").arg(name));
    group->resize(size);
    group->hide();
    return group;
}

QFrame* Panel(QWidget* window, const QString& name) {
    auto* panel = window->findChild<QFrame*>(name);
    if (panel == nullptr) {
        panel = new QFrame(window);
        panel->setObjectName(name);
        panel->setAutoFillBackground(true);
        panel->hide();
    }
    return panel;
}

constexpr int kPanelRowHeight = 22;
constexpr int kPanelWidth = 154;

void PanelRows(QFrame* panel, std::initializer_list<const char*> rows) {
    int n = 0;
    for (const char* row : rows) {
        auto* entry = Label(panel, QString::fromLatin1(row), QString::fromLatin1(row));
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry->setIndent(8);
        entry->setGeometry(2, 1 + n * kPanelRowHeight, kPanelWidth - 4, kPanelRowHeight);
        ++n;
    }
    panel->resize(kPanelWidth, n * kPanelRowHeight + 2);
}

}  // namespace

void BuildMacroPage(QWidget* page) {
    MacroList(page, "LB_PCMacroName");
    MacroList(page, "LB_MacroName");
    MacroList(page, "LB_macro");
    for (const char* name : {"mmo_macro", "mmo_wrscript"}) {
        auto* memo = new QPlainTextEdit(page);
        memo->setObjectName(QString::fromLatin1(name));
        memo->hide();
    }
    Button(page, "New");
    Button(page, "Start");

    auto* delay = Group(page, QStringLiteral("Gb_Delay"), {207, 162});
    PauseOptions(delay, "");
    NumberEdit(delay, QStringLiteral("Edt_Delay"))->setMaxLength(5);

    auto* insert = Group(page, QStringLiteral("Gb_Insert"), {227, 182});
    Picture(insert, QStringLiteral("Img_InsertBase"));
    auto* choice = new QComboBox(insert);
    choice->setObjectName(QStringLiteral("CB_Insert"));
    choice->resize(177, 22);
    PauseOptions(insert, "Insert");
    NumberEdit(insert, QStringLiteral("Edt_InsertDelay"))->setMaxLength(5);
    for (const char* name : {"edt_Repeat", "edt_XAxisValue", "edt_YAxisValue"})
        NumberEdit(insert, QString::fromLatin1(name));
    for (const char* name :
         {"lbl_Delay", "lbl_s_A", "lbl_XAxisValue", "lbl_YAxisValue", "lbl_Repeat"}) {
        auto* label = Label(insert, QString::fromLatin1(name));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->resize(72, 19);
    }
    Button(insert, "InsertStart");
    Button(insert, "OK");
    Button(insert, "Cancel");

    // The two macro name lists open as drop-downs over the page.
    for (const char* name : {"LB_Name", "LB_Script"}) {
        auto* list = new QListWidget(page);
        list->setObjectName(QString::fromLatin1(name));
        list->hide();
    }
    auto* overlay = Label(page, QStringLiteral("Disable_All_4_1"));
    overlay->hide();
}

void BuildMacroMenus(QWidget* window) {
    PanelRows(Panel(window, QStringLiteral("Pnl_PCMacro")),
              {"Btn_NewMacro", "Btn_NewName", "Btn_DelPCMacro", "Btn_ExportOne", "Btn_Export",
               "Btn_ImportOne", "Btn_Import", "Btn_AddMacro"});
    PanelRows(Panel(window, QStringLiteral("Pnl_DevContent")),
              {"Btn_Del", "Btn_Edit", "Btn_Insert"});
    // "Export All" of the mouse's macros is there but hidden.
    QFrame* devMacro = Panel(window, QStringLiteral("Pnl_DevMacro"));
    PanelRows(devMacro, {"Btn_DelMacro", "Btn_DevExport"});
    devMacro->findChild<QWidget*>(QStringLiteral("Btn_DevExport"))->hide();
    devMacro->resize(kPanelWidth, kPanelRowHeight + 2);
}

}  // namespace orvandesk::pages
