#include "app/PagePrefetch.h"

#include <algorithm>
#include <map>

#include "engine/Atlas.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "platform/Display.h"
#include "platform/Texture.h"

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
    // The overlay says which scene comes as it rises, some frames before it asks for the load: the pages are
    // read meanwhile, and the load's first step finds them read or on their way.
    Scenes::setAhead([](const std::string& scene) {
        auto folders = foldersOf(scene);
        if (!folders.empty() && Runtime::isOpen()) Runtime::atlas().prefetch(folders);
    });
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

void PagePrefetch::upload(Display& display) {
    if (!Runtime::isOpen()) return;
    for (const auto& page : Runtime::atlas().readAhead()) {
        if (display.holds(*page)) continue;
        display.upload(*page, std::max(1, kUploadBytesPerFrame / (page->width() * 4)));
        return;
    }
}

}  // namespace qm::app
