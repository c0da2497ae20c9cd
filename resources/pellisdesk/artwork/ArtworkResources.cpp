// The pictures are data only; this unit gives their library a body.
#include "resources/pellisdesk/tables/TableResources.h"
