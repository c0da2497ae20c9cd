// The resource library needs one translation unit of its own; the data
// itself comes from the generated resource sources.
#include "resources/pellisdesk/data/DefaultDataResource.h"
