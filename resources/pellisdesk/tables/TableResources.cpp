/*
 * Gives the option table's fixed Qt resource path.
 */
#include "resources/pellisdesk/tables/TableResources.h"

namespace pellis::res {

const char* OptionTableResource() {
    return ":/res/ORG";
}

}  // namespace pellis::res
