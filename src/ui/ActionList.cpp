/*
 * Passes each non-empty action of a snapshot to Lifecycle::guard, under the caller's object and
 * step name.
 */
#include "ui/ActionList.h"

#include "engine/Lifecycle.h"

namespace qm {

void ActionList::run(const Object* where, std::string_view step) const {
    const std::vector<Action> copy = actions_;
    for (const Action& action : copy)
        if (action) Lifecycle::guard(where, step, action);
}

}  // namespace qm
