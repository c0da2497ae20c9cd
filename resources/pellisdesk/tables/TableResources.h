#pragma once
// Qt resource path of pellisdesk's option table; the layout tables sit
// beside it as ":/res/ORG1" .. ":/res/ORG3".

namespace pellis::res {

const char* OptionTableResource();

}  // namespace pellis::res
