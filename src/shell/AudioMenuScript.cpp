#include "shell/AudioMenuScript.h"

#include "engine/Object.h"

#include <vector>

void AudioMenuScript::awake() {
    // The tag search gives the oldest first: that is the object already alive.
    const std::vector<qm::Handle<qm::Object>> found = qm::Object::findAllWithTag(kTag);
    for (std::size_t i = 1; i < found.size(); ++i) found[i]->destroy();
    object().keepAcrossLoads();
}
