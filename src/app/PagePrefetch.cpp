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
    Atlas& atlas = Runtime::atlas();
    // The frame's share of time goes to the pages read ahead: those read are handed over a band at a time,
    // and the rest are waited for, so that the frames of the overlay, which draw little, leave the build
    // every page read and with the driver. Once the scene has settled nothing is read ahead and this costs
    // nothing.
    const auto until = std::chrono::steady_clock::now() + kFrameShare;
    for (;;) {
        const auto read = atlas.readAhead();
        auto next =
            std::find_if(read.begin(), read.end(), [&](const auto& page) { return !display.holds(*page); });
        if (next != read.end()) {
            display.upload(**next, std::max(1, kUploadBandBytes / ((*next)->width() * 4)));
            if (std::chrono::steady_clock::now() >= until) return;
        } else if (!atlas.awaitReadAhead(until)) {
            return;
        }
    }
}

}  // namespace qm::app
