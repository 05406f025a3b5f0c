#pragma once
// Builds the loading overlay "LoadingScene" under `parent`: the start-up cover "Main" with its progress bar
// and percentage, and the dark in-play cover "Black", both at scale 0 at rest.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::shell {

Handle<Object> buildLoadingOverlay(Handle<Object> parent);

}  // namespace qm::scenes::shell
