#pragma once
// Reads a scene's atlas pages ahead of its building: while the loading overlay shows its progress, the pages
// of the folders that the scene draws from are read on worker threads and handed to the display one a
// frame, so that the frame that builds the scene neither stalls on reading pictures nor on sending them.

#include <string>
#include <vector>

namespace qm {
class Display;
}

namespace qm::app {

class PagePrefetch {
  public:
    // Frames that a background load waits, after asking for the pages, before the scene is built: always
    // as many, so that a run replays frame for frame however fast the machine reads.
    static constexpr int kWaitFrames = 6;

    // The top-level art folders whose pages `scene` draws from; empty for a scene not listed.
    static std::vector<std::string> foldersOf(const std::string& scene);
    // Makes background loads read their scene's pages first, and hand them to `display` (none headless
    // without a display).
    static void install(Display* display);
};

}  // namespace qm::app
