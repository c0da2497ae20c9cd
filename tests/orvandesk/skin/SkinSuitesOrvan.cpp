// The shared skin suites over orvandesk's description and resources.
#include <gtest/gtest.h>

#include "OrvanSkinProfile.h"

namespace shelltest {

INSTANTIATE_TEST_SUITE_P(Orvandesk, SkinSuite, ::testing::Values(orvantest::OrvanProfile()),
                         [](const ::testing::TestParamInfo<SkinProfile>& p) {
                             return p.param.name;
                         });

}  // namespace shelltest
