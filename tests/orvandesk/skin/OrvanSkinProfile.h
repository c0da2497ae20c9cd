#pragma once
// orvandesk's profile for the skin tests: a small window with its control
// names, the fixture tables of its families and pictures of its sizes.

#include "ShellFixture.h"
#include "orvandesk/skin/OrvanSkin.h"

namespace orvantest {

// Pages gbPage1 .. gbPage6, the page strip on pages 1 to 5, the key labels,
// combination options, a DPI slider, the pointer slider, the macro page's new
// button, insert list and delay group, two fire presets.
std::unique_ptr<QWidget> MakeOrvanFixtureWindow();

shelltest::SkinProfile OrvanProfile();

// A fixture skin of orvandesk's profile.
struct SkinFixture : shelltest::SkinFixture {
    explicit SkinFixture(const std::function<void(shell::ResourceStore&)>& tweak = {},
                         bool shipped = false)
        : shelltest::SkinFixture(OrvanProfile(), tweak, shipped) {}
    const orvan::skin::LayoutValues& layout() const {
        return static_cast<const orvan::skin::OrvanSkin&>(*skin).layout();
    }
};

}  // namespace orvantest
