/*
 * Searches the active objects, root by root and parents before children, for a tutorial hand or a
 * speech panel. Both searches keep the first match and return an empty handle when there is none.
 */
#include "frame/TutorialMarks.h"

#include <functional>

#include "engine/Object.h"
#include "frame/PanelHelpController.h"

namespace {

// Visits `at` and its active descendants, parents first.
void collect(const qm::Handle<qm::Object>& at,
             const std::function<void(const qm::Handle<qm::Object>&)>& visit) {
    // An inactive object ends its whole branch here.
    if (!at || !at->activeInHierarchy()) return;
    visit(at);
    for (const auto& kid : at->children()) collect(kid, visit);
}

}  // namespace

qm::Handle<qm::Object> TutorialMarks::visibleHand() {
    qm::Handle<qm::Object> found;
    for (const auto& root : qm::Object::roots())
        collect(root, [&](const qm::Handle<qm::Object>& at) {
            // A hand scaled to zero width counts as hidden, and the !found test keeps later
            // matches from replacing the first.
            for (const char* name : kHands)
                if (!found && at->name() == name && at->localScale().x != 0.0f) found = at;
        });
    return found;
}

qm::Handle<PanelHelpController> TutorialMarks::speech() {
    qm::Handle<PanelHelpController> found;
    for (const auto& root : qm::Object::roots())
        collect(root, [&](const qm::Handle<qm::Object>& at) {
            if (!found)
                if (auto panel = at->get<PanelHelpController>()) found = panel;
        });
    return found;
}
