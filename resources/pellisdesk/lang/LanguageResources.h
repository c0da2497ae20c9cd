#pragma once
// Qt resource paths of pellisdesk's language tables built into pellisdesk_res_lang.

#include <string_view>

namespace pellis::res {

// ":/res/LANG<n>" for n 1..3, empty otherwise.
std::string_view LanguageTableResource(int n);

}  // namespace pellis::res
