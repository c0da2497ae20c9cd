#pragma once
// orvandesk's skin: the shared skin machinery with orvandesk's description
// (layout families, first pictures, captions, kept texts, button kinds and
// its eight pages), and the layout values its window reads after each pass.

#include <QString>
#include <memory>

#include "common/shell/Skin.h"
#include "common/shell/SkinDescription.h"
#include "orvandesk/skin/LayoutValues.h"

namespace orvan::skin {

// Button kind group of the fire presets (ShellView::selectedInGroup).
inline constexpr char kFirePresetGroup[] = "FirePreset";

// The description; the layout pass keeps its values in *values.
shell::SkinDescription Description(std::shared_ptr<LayoutValues> values);

// The page-strip element of page mark 1..8 (key sets 1..3, advanced,
// lighting, macro, update, engineering): "Main" .. "Engineer"; "" otherwise.
QString PageStripBase(int pageMark);

class OrvanSkin : public shell::Skin {
public:
    OrvanSkin(QWidget* root, shell::ResourceStore& store, shell::ShellHost& host,
              QObject* parent = nullptr);

    const LayoutValues& layout() const { return *values_; }

private:
    OrvanSkin(std::shared_ptr<LayoutValues> values, QWidget* root, shell::ResourceStore& store,
              shell::ShellHost& host, QObject* parent);

    std::shared_ptr<LayoutValues> values_;
};

}  // namespace orvan::skin
