#pragma once
// Qt resource path of the default data built into pellisdesk_res_data.

namespace pellis {

inline constexpr const char kDefaultDataResource[] = ":/res/PELLISDATA";

}  // namespace pellis
