#include "app/PagePrefetch.h"

#include <map>

#include "engine/Atlas.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"

namespace qm::app {

namespace {

// What every mission scene shows over its own art: the HUD, its popups, storage, the result, the help and
// the products, which are drawn from the factory's folder.
const std::vector<std::string> kMissionFrame = {"Common", "Frame", "Storage", "Result", "Help", "Factory"};

std::vector<std::string> withFrame(std::vector<std::string> own) {
    own.insert(own.end(), kMissionFrame.begin(), kMissionFrame.end());
    return own;
}

}  // namespace

std::vector<std::string> PagePrefetch::foldersOf(const std::string& scene) {
    static const std::map<std::string, std::vector<std::string>> folders = {
        {"Menu", {"Menu", "Common"}},
        {"Mission", {"Map", "Briefing", "Common", "Gift", "Achievement", "Result", "Help", "Info", "Online"}},
        {"Farm", withFrame({"Farm"})},
        {"Factory", withFrame({"Factory"})},
        {"Store", withFrame({"Store"})},
        // The staff house, built with the town, shows the store's staff.
        {"Town", withFrame({"Town", "Store"})},
        {"VilageResearch", withFrame({"VilageResearch"})},
    };
    auto found = folders.find(scene);
    return found == folders.end() ? std::vector<std::string>{} : found->second;
}

void PagePrefetch::install() {
    Scenes::setPreparer([](const std::string& scene) {
        std::vector<std::function<void()>> steps;
        auto folders = foldersOf(scene);
        if (folders.empty()) return steps;
        steps.emplace_back([folders] {
            if (Runtime::isOpen()) Runtime::atlas().prefetch(folders);
        });
        for (int n = 0; n < kWaitFrames; ++n) steps.emplace_back([] {});
        return steps;
    });
}

}  // namespace qm::app
