/*
 * Builds the key page's twelve key labels and eight hidden combo keys, builds the window's menus,
 * and writes each key's function name into its caption from the chosen profile's text table.
 * BuildMenus creates the popup frames Pnl_PCMacro and the others before it calls BuildMacroMenus.
 * Panel in that code finds a frame by name before it makes a new one, so it fills these frames and
 * creates no duplicates. LB_Name must already exist for BuildMenus to reparent it, and BuildWindow
 * builds the macro page before the menus.
 */
#include "orvandesk/window/pages/KeyPage.h"

#include <QFrame>
#include <QListWidget>

#include "common/keys/FunctionNames.h"
#include "common/shell/SkinLabel.h"
#include "common/shell/SkinPicture.h"
#include "common/shell/window/ControlMaking.h"
#include "common/shell/window/MenuCascade.h"
#include "orvandesk/window/KeyMenu.h"
#include "orvandesk/window/pages/Pages.h"

namespace orvandesk::pages {

void BuildKeyPage(QWidget* page) {
    for (int k = 1; k <= 12; ++k) {
        Picture(page, QStringLiteral("Img_Key%1").arg(k));
        auto* key = Label(page, QStringLiteral("Key%1").arg(k));
        // The size is fixed to 140 by 30 on each key label.
        key->resize(140, 30);
    }
    for (int k = 1; k <= 8; ++k) {
        Picture(page, QStringLiteral("Img_ComboKey%1").arg(k))->hide();
        Label(page, QStringLiteral("IB_ComboKey%1").arg(k))->hide();
    }
}

void BuildMenus(QWidget* window) {
    const QString accent = QString::fromLatin1(shell::MenuCascade::kAccent);
    shell::BuildMenuPanels(window, OrvanKeyMenu(), accent);
    // The engineering page's own row takes the place of "Fire Macro".
    auto* main = window->findChild<QFrame*>(QStringLiteral("Pnl_Main"));
    // rows - 1 is the index of Pnl_Main's last listed row, e.g. 6 rows give index 5. The added row
    // is then hidden along with its ST_ partner.
    const int rows =
        static_cast<int>(OrvanKeyMenu().FindList(QStringLiteral("Pnl_Main"))->rows.size());
    shell::AddMenuRow(main, "Key_TLFireMacro", rows - 1, true, accent);
    for (const char* name : {"Key_TLFireMacro", "ST_TLFireMacro"})
        main->findChild<QWidget*>(QString::fromLatin1(name))->hide();
    // The device macro list opens from "Base Macro"; it lives with the macro
    // page but must open over the key page.
    if (auto* names = window->findChild<QListWidget*>(QStringLiteral("LB_Name"))) {
        // Reparenting to the window lets the list stack over any page. Its height is one menu row
        // plus 2 for the box border.
        names->setParent(window);
        names->setFrameShape(QFrame::Box);
        names->resize(154, 2 + shell::kMenuRowHeight);
        names->hide();
    }
    for (const char* name : {"Pnl_PCMacro", "Pnl_DevMacro", "Pnl_DevContent", "Pnl_DevFireMacro",
                             "Pnl_DevFireContent"}) {
        // 154 matches the popup panel width that BuildMacroMenus uses when it sizes these frames.
        auto* p = new QFrame(window);
        p->setObjectName(QString::fromLatin1(name));
        p->setAutoFillBackground(true);
        p->resize(154, 120);
        p->hide();
    }
    BuildMacroMenus(window);
}

void RefreshProfileKeys(shell::Controls& controls, const orvan::KeyTextTable& texts, int profile,
                        const keys::OrvanFunctionContext& context) {
    // Only profiles 0 to 2 are refreshed. Any other value leaves every caption unchanged and keeps
    // the table index in range.
    if (profile < 0 || profile > 2) return;
    for (int k = 1; k <= 12; ++k) {
        QWidget* key = controls.find(QStringLiteral("Key%1").arg(k));
        if (key == nullptr) continue;
        // Key k reads column k - 1, e.g. Key1 uses entry 0 of the profile.
        const std::string& code =
            texts.profiles[static_cast<size_t>(profile)][static_cast<size_t>(k - 1)];
        shell::SetCaption(key, QString::fromStdU16String(keys::FunctionName(code, context)));
    }
}

}  // namespace orvandesk::pages
