#include "app/Game.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace qm::app {

bool start(const Options&) {
    Engine::start();
    return true;
}

void step() { Engine::frame(Time::kStep); }

void shutdown() { Engine::shutdown(); }

int run() {
    Options options;
    if (!start(options)) return 1;
    log::error("The display is not wired up yet");
    shutdown();
    return 1;
}

}  // namespace qm::app
