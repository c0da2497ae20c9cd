#pragma once
// A window, its resources and a skin built from a program's description, for
// the tests of the skin machinery. A program's profile says how to make each;
// the shared suites run once per profile.

#include <gtest/gtest.h>

#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/shell/ResourceStore.h"
#include "common/shell/ShellView.h"
#include "common/shell/Skin.h"

namespace shelltest {

// Records what the skin asks of the window.
struct FixtureHost : shell::ShellHost {
    shell::ShellViewState state;
    QStringList calls;
    QString title;

    int pageMark() const override { return state.pageMark(); }
    bool statusRefreshing() const override { return state.statusRefreshing(); }
    bool pageOneOverlayVisible() const override { return state.pageOneOverlayVisible(); }
    int selectedInGroup(const QString& group) const override {
        return state.selectedInGroup(group);
    }
    void setOverlaysVisible(bool visible) override {
        calls << (visible ? "overlays on" : "overlays off");
        state.overlayVisible = visible;
    }
    void refreshCurrentPage() override { calls << "refresh page"; }
    void setApplicationTitle(const QString& t) override {
        calls << "title";
        title = t;
    }
    void processPendingEvents() override { calls << "process events"; }
};

// UTF-16LE with byte order mark, as language resources are shipped.
QByteArray Utf16Resource(const QString& text);

struct PictureSize {
    QString name;
    QSize size;
};
// Plain pictures of the given sizes; each is encoded once per run.
void InsertPictures(shell::ResourceStore& store, const std::vector<PictureSize>& pictures);
// The state pictures both programs use (SetS_01 .. MacroBtnS_03, check,
// radio, bar and colour-frame pictures), at their shipped sizes.
void FillStatePictures(shell::ResourceStore& store);

// What the shared suites need to know of a program.
struct SkinProfile {
    std::string name;
    // A small window with the program's control names.
    std::function<std::unique_ptr<QWidget>()> makeWindow;
    // Resource prefix of the fixture tables, and everything else a fixture
    // skin needs (pictures, language tables) put into its store.
    QString fixtureRoot;
    std::function<void(shell::ResourceStore&)> fixtureResources;
    // The program's skin over a window.
    std::function<std::unique_ptr<shell::Skin>(QWidget*, shell::ResourceStore&, shell::ShellHost&)>
        makeSkin;
    // Resource prefix of the program's shipped resources.
    QString shippedRoot = QStringLiteral(":/res");
};

// Test names show the profile's name, not its bytes.
inline void PrintTo(const SkinProfile& profile, std::ostream* os) {
    *os << profile.name;
}

// A profile's window, resources and skin after the creation steps.
struct SkinFixture {
    // tweak may replace resources before the skin reads them; shipped takes
    // the program's own resources instead of the fixture's.
    explicit SkinFixture(const SkinProfile& profile,
                         const std::function<void(shell::ResourceStore&)>& tweak = {},
                         bool shipped = false);
    std::unique_ptr<QWidget> window;
    shell::ResourceStore store;
    FixtureHost host;
    std::unique_ptr<shell::Skin> skin;

    QWidget* find(const QString& name) const;
    QString picture(const QString& name) const;
    QString caption(const QString& name) const;
};

// The shared suites take the profile as their parameter.
class SkinSuite : public ::testing::TestWithParam<SkinProfile> {};

}  // namespace shelltest
