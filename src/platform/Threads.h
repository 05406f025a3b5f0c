#pragma once
// What the machine lets a thread say about itself.

namespace qm::Threads {

// Asks the system to run the calling thread only when the drawing and the game's own threads leave room: for
// reading ahead, which must not slow the frames it is reading for.
void lowerPriority();

}  // namespace qm::Threads
