#pragma once
// The actions a control runs when something happens to it (a click, a change, the end of a movement), in the
// order they were added. Each runs as a step of its own: one that throws is logged with the object's path and
// the others still run.

#include <functional>
#include <string_view>
#include <vector>

namespace qm {

class Object;

class ActionList {
  public:
    using Action = std::function<void()>;

    void add(Action action) { actions_.push_back(std::move(action)); }
    void clear() { actions_.clear(); }
    bool empty() const { return actions_.empty(); }
    size_t size() const { return actions_.size(); }
    // Runs a copy of the list, so that an action may add or clear actions safely.
    void run(const Object* where, std::string_view step) const;

  private:
    std::vector<Action> actions_;
};

}  // namespace qm
