#pragma once
// Reads a scene's atlas pages ahead of its building: while the loading overlay shows its progress, the pages
// of the folders that the scene draws from are read on worker threads of low priority, so that the frame
// that builds the scene does not stall on reading pictures and the overlay's frames keep the processor. The
// pages read are then handed to the graphics driver in bands within a share of each frame, so that the
// scene's first frame does not send them all at once.

#include <chrono>
#include <string>
#include <vector>

namespace qm {
class Display;
}

namespace qm::app {

class PagePrefetch {
  public:
    // Frames that a background load waits, after asking for the pages, before the scene is built.
    static constexpr int kWaitFrames = 6;

    // The top-level art folders whose pages `scene` draws from; empty for a scene not listed.
    static std::vector<std::string> foldersOf(const std::string& scene);
    // Bytes of page pixels handed to the driver at a time.
    static constexpr int kUploadBandBytes = 2 * 1024 * 1024;
    // The time of a frame that may go to reading pages ahead and handing them over, waiting for the reading
    // when there is nothing to hand over yet.
    static constexpr std::chrono::milliseconds kFrameShare{12};

    // Makes background loads read their scene's pages first.
    static void install();
    // The frame's share of handing the pages read so far to the driver; run after the frame is drawn.
    static void upload(Display& display);
};

}  // namespace qm::app
