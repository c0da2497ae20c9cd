/*
 * Maps a language table number to its Qt resource path; any number other than 1, 2 or 3 gives an
 * empty view.
 */
#include "resources/pellisdesk/lang/LanguageResources.h"

namespace pellis::res {

std::string_view LanguageTableResource(int n) {
    switch (n) {
        case 1:
            return ":/res/LANG1";
        case 2:
            return ":/res/LANG2";
        case 3:
            return ":/res/LANG3";
        default:
            return {};
    }
}

}  // namespace pellis::res
