#pragma once
// How every dialog opens and closes: its body scales up from 0 with an ease-out-back curve, and down to 0
// with an ease-in-back curve, on unscaled time by default so that it moves while the game is paused.

#include <functional>

#include "engine/Handle.h"

namespace qm {
class Object;
}

class DialogMotion {
  public:
    static constexpr float kSeconds = 0.4f;

    static void open(qm::Handle<qm::Object> body, std::function<void()> done = {}, float seconds = kSeconds,
                     bool unscaled = true);
    static void close(qm::Handle<qm::Object> body, std::function<void()> done = {}, float seconds = kSeconds,
                      bool unscaled = true);
};
