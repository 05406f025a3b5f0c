#pragma once
// Writes the preference file on a thread of its own, so that a frame that saves does not wait on the disk.
// Saves are written one at a time in the order asked. A save asked while another is being written waits for
// it; of several that wait, only the newest is written, since it holds every change of the ones before.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/UserFolder.h"

namespace qm {

class PreferencesWriter {
  public:
    // Writes the whole file's bytes; run on the writer's thread.
    using Write = std::function<FileResult(const std::string& bytes)>;

    explicit PreferencesWriter(Write write);
    // Writes what is still waiting before it returns.
    ~PreferencesWriter();
    PreferencesWriter(const PreferencesWriter&) = delete;
    PreferencesWriter& operator=(const PreferencesWriter&) = delete;

    // Hands the file's next bytes over; the thread starts with the first save.
    void save(std::string bytes);
    // Returns once every save handed over has been written or has failed.
    void finish();
    // The outcome of the last save that ended since the last call; nothing when none did.
    std::optional<FileResult> takeOutcome();

  private:
    void run();

    Write write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable ended_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<FileResult> outcome_;
    std::thread thread_;
};

}  // namespace qm
