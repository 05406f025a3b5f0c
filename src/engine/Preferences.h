#pragma once
// The game's key-value store of whole numbers and texts, kept in one file of the user folder. Changes collect
// in memory and are written together at the end of a frame, so that the file always holds some whole frame's
// state.

#include "engine/PreferencesFile.h"
#include "engine/PreferencesWriter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Preferences {
  public:
    using Value = PreferencesFile::Value;
    using Values = PreferencesFile::Values;

    static constexpr const char* kFileName = "preferences.txt";
    static constexpr const char* kBackupName = "preferences.bak";

    // The store of the user folder `folder`; empty until `load`.
    explicit Preferences(std::filesystem::path folder);

    // Reads the file. A damaged file is kept aside under a new name and the backup of the last good state is
    // read instead; the log names the file and the cause. Nothing readable gives an empty store.
    void load();
    // Writes every change since the last good save, if there was one. A failed save keeps both the memory and
    // the file as they were and is tried again at the next flush; the first failure of a run is logged.
    // False only when a save failed.
    bool flush();
    // As `flush`, but the file is written on a thread of its own and this returns at once: a frame that saves
    // does not wait on the disk. A save that fails is logged as `flush` logs it and is handed over again at
    // the next call. Closing the store (or `flush`) waits until the file holds the last save handed over.
    void flushInBackground();
    // Returns once the thread has written every save handed over, or failed to.
    void finishSaving();

    void setInt(std::string_view key, std::int32_t value);
    void setText(std::string_view key, std::string_view value);
    // The stored value, or `fallback` when the key is missing or holds the other kind of value.
    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const;
    // Either kind of value as text ("12" for an integer); nothing when the key is missing.
    std::optional<std::string> describe(std::string_view key) const;
    void remove(std::string_view key);
    void removeAll();

    bool changed() const { return changed_; }
    const Values& values() const { return values_; }
    std::filesystem::path file() const { return folder_ / kFileName; }
    std::filesystem::path backup() const { return folder_ / kBackupName; }

  private:
    enum class Read { Missing, Good, Bad };
    Read readFile(const std::filesystem::path& file);
    void keepAside(const std::filesystem::path& file, const std::string& cause);
    void set(std::string_view key, Value value);
    // Takes in the outcome of the thread's last save: a failure leaves the changes to be saved again.
    void noteWritten();
    void reportFailure(const std::string& error);

    std::filesystem::path folder_;
    Values values_;
    bool changed_ = false;
    bool failing_ = false;                       // the last save failed; its failure was logged
    std::unique_ptr<PreferencesWriter> writer_;  // made at the first save in the background
};

}  // namespace qm
