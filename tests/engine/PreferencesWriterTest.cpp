#include "engine/PreferencesWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

// A disk whose writes are held back until the test lets them through, one at a time.
class HeldDisk {
  public:
    PreferencesWriter::Write write() {
        return [this](const std::string& bytes) {
            std::unique_lock lock(mutex_);
            started_.push_back(bytes);
            moved_.notify_all();
            moved_.wait(lock, [this] { return released_ >= started_.size(); });
            return bytes == "fails" ? FileResult::failure("no room") : FileResult{};
        };
    }
    // Waits until `count` writes have begun.
    void waitForStarts(std::size_t count) {
        std::unique_lock lock(mutex_);
        moved_.wait(lock, [&] { return started_.size() >= count; });
    }
    void releaseAll() {
        std::lock_guard lock(mutex_);
        released_ = SIZE_MAX;
        moved_.notify_all();
    }
    std::vector<std::string> started() {
        std::lock_guard lock(mutex_);
        return started_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable moved_;
    std::vector<std::string> started_;
    std::size_t released_ = 0;
};

TEST(PreferencesWriter, SavesAskedDuringAWriteAreNotLostAndTheNewestIsWrittenLast) {
    HeldDisk disk;
    PreferencesWriter writer(disk.write());
    writer.save("frame 1");
    disk.waitForStarts(1);
    // While frame 1 is on its way to the disk, three more frames save: only the newest needs writing.
    writer.save("frame 2");
    writer.save("frame 3");
    writer.save("frame 4");
    disk.releaseAll();
    writer.finish();
    EXPECT_EQ(disk.started(), (std::vector<std::string>{"frame 1", "frame 4"}));
    EXPECT_TRUE(writer.takeOutcome().value_or(FileResult::failure("none")));
    EXPECT_FALSE(writer.takeOutcome());  // told once
}

TEST(PreferencesWriter, ClosingWritesWhatIsStillWaiting) {
    HeldDisk disk;
    {
        PreferencesWriter writer(disk.write());
        writer.save("frame 1");
        disk.waitForStarts(1);
        writer.save("frame 2");
        disk.releaseAll();
    }
    EXPECT_EQ(disk.started(), (std::vector<std::string>{"frame 1", "frame 2"}));
}

TEST(PreferencesWriter, AFailedWriteIsReported) {
    HeldDisk disk;
    disk.releaseAll();
    PreferencesWriter writer(disk.write());
    writer.save("fails");
    writer.finish();
    const auto outcome = writer.takeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(outcome->error, "no room");
}

}  // namespace
}  // namespace qm
