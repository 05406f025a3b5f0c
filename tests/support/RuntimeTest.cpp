/*
 * Opens the game's services around each test on a scratch folder that holds both the user's files
 * and the overlay, and closes them in an order that keeps each one alive while something may still
 * use it.
 */
#include "support/RuntimeTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "platform/Audio.h"
#include "platform/Scratch.h"
#include "platform/WallClock.h"

namespace qm::test {

// Defined here because the header only declares ScratchFolder and Audio, and unique_ptr needs the
// full types to destroy them.
RuntimeTest::RuntimeTest() = default;
RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::SetUp() {
    // Set before the sound device is made, since SDL reads it when audio opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineTest::SetUp();
    folder_ = std::make_unique<ScratchFolder>();
    audio_ = std::make_unique<Audio>();
    std::filesystem::create_directories(overlay());
    Runtime::open(assets(), overlay(), folder_->path());
    Runtime::clock().set(static_cast<double>(kStartTime));
}

void RuntimeTest::TearDown() {
    // Objects are destroyed first: what they store on the way out still has its store.
    EngineTest::TearDown();
    // Closed while the user folder still exists, so the preferences can be written out.
    Runtime::close();
    Runtime::clock().useReal();
    audio_.reset();
    folder_.reset();
}

std::filesystem::path RuntimeTest::assets() {
    return std::filesystem::path(QM_TEST_BIN_DIR) / "assets";
}

const std::filesystem::path& RuntimeTest::userFolder() const {
    return folder_->path();
}

Preferences& RuntimeTest::preferences() const {
    return Runtime::preferences();
}

void RuntimeTest::reopen() {
    Runtime::close();
    Runtime::open(assets(), overlay(), folder_->path());
}

std::filesystem::path RuntimeTest::overlay() const {
    return folder_->path() / "overlay";
}

void RuntimeTest::writeOverlay(const std::string& resource, const std::string& text) const {
    std::filesystem::path file = overlay() / (resource + ".xml");
    // A resource name such as "Mission/DataMission50" holds a folder, which may not exist yet.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace qm::test
