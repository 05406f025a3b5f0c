#pragma once
// Reads a scene's atlas pages ahead of its building: while the loading overlay shows its progress, the pages
// of the folders that the scene draws from are read on worker threads of low priority, so that the frame
// that builds the scene does not stall on reading pictures and the overlay's frames keep the processor.

#include <string>
#include <vector>

namespace qm::app {

class PagePrefetch {
  public:
    // Frames that a background load waits, after asking for the pages, before the scene is built.
    static constexpr int kWaitFrames = 6;

    // The top-level art folders whose pages `scene` draws from; empty for a scene not listed.
    static std::vector<std::string> foldersOf(const std::string& scene);
    // Makes background loads read their scene's pages first.
    static void install();
};

}  // namespace qm::app
