#pragma once
// Trigger contacts: once a frame, every pair of live colliders of which at least one is a trigger is tested,
// and a pair that has begun to overlap since the last test tells the components of both objects
// (onTriggerEnter with the other collider). A pair that keeps touching is told nothing more; once apart, a
// new touch is a new contact.

namespace qm {

class TriggerContacts {
  public:
    // The frame's turn, before the late updates. Registered by the engine.
    static void step();
    // Forgets every contact (a fresh process).
    static void reset();
};

}  // namespace qm
