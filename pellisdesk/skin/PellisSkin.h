#pragma once
// pellisdesk's skin: the shared skin machinery with pellisdesk's description
// (its layout families, first pictures, captions, button kinds and four
// pages with one copy of each control), and the layout values the window
// reads after each pass.

#include <QString>
#include <memory>

#include "common/shell/Skin.h"
#include "common/shell/SkinDescription.h"
#include "common/shell/SkinStyle.h"

namespace pellis::skin {

struct LayoutValues {
    // Font colours of selected and not selected DPI and fire mode labels.
    shell::ColourRef selected = 0;
    shell::ColourRef notSelected = 0;
    int macroNameHeight = 20;
    int barStep = 32;
    shell::ColourRef statusColour = 0;
};

// The program's accent, for what the pictures do not draw (menu arrows and
// hover rows).
inline constexpr char kAccent[] = "#18C8DC";

// The page-strip element of page mark 1..6 (key sets 1..3, performance,
// lighting, macros): "Main" .. "Macro"; "" otherwise.
QString PageStripBase(int pageMark);

shell::SkinDescription Description(std::shared_ptr<LayoutValues> values);

class PellisSkin : public shell::Skin {
public:
    PellisSkin(QWidget* root, shell::ResourceStore& store, shell::ShellHost& host,
               QObject* parent = nullptr);

    const LayoutValues& layout() const { return *values_; }

private:
    PellisSkin(std::shared_ptr<LayoutValues> values, QWidget* root, shell::ResourceStore& store,
               shell::ShellHost& host, QObject* parent);

    std::shared_ptr<LayoutValues> values_;
};

}  // namespace pellis::skin
