#pragma once
// One line of the benchmark: a named scene drawn frame after frame, each frame timed whole and for its logic.

#include <string>

namespace qm {
class Display;
}

namespace qm::bench {

struct FrameSample {
    double frameMs = 0.0;
    double logicMs = 0.0;
    double prepMs = 0.0;  // the frame's own work before the driver draws: logic and filling the batches
    int draws = 0;
};

class BenchCase {
  public:
    virtual ~BenchCase() = default;
    virtual std::string name() const = 0;
    // Builds what the case draws; the display is open.
    virtual void setUp(Display& display) = 0;
    // One frame: logic, drawing, waiting for the driver, showing; saved as the PNG `shot` unless empty.
    virtual FrameSample frame(Display& display, const std::string& shot) = 0;
};

}  // namespace qm::bench
