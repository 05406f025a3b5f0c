/*
 * Keeps the values in a map in memory and moves them to and from disk as whole files. A setter
 * alters the map and raises `changed_`; `flush` then writes on the calling thread, while
 * `flushInBackground` hands the bytes to a `PreferencesWriter`. The writer's result comes back
 * through `noteWritten`, which raises `changed_` again after a failure. `load` and `flush` wait
 * for the writer before they touch the files, so that two threads never work on them at once.
 */
#include "engine/Preferences.h"

#include "engine/Log.h"
#include "engine/PreferencesFile.h"
#include "platform/UserFolder.h"

#include <system_error>

namespace qm {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path folder) : folder_(std::move(folder)) {}

void Preferences::load() {
    finishSaving();
    values_.clear();
    changed_ = false;
    const Read main = readFile(file());
    if (main == Read::Good) return;
    // The backup is tried when the main file is missing as well as when it is damaged. If both are
    // merely missing, as on a first start, nothing is logged.
    const Read copy = readFile(backup());
    if (copy == Read::Good) {
        log::info("preferences: read the last good copy {}", backup().string());
    } else if (main == Read::Bad || copy == Read::Bad) {
        log::error("preferences: no good copy left in {}, starting afresh", folder_.string());
    }
}

// Replaces `values_` only on `Good`, so a failed read of the main file leaves the map empty for
// the backup.
Preferences::Read Preferences::readFile(const fs::path& path) {
    std::string error;
    const std::optional<std::string> bytes = UserFolder::readFile(path, error);
    if (!bytes) {
        // No bytes and no error text means the file is not there, which is no fault.
        if (error.empty()) return Read::Missing;
        log::error("{}: {}", path.string(), error);
        return Read::Bad;
    }
    std::string cause;
    std::optional<Values> values = PreferencesFile::read(*bytes, cause);
    if (!values) {
        keepAside(path, cause);
        return Read::Bad;
    }
    values_ = std::move(*values);
    return Read::Good;
}

void Preferences::keepAside(const fs::path& path, const std::string& cause) {
    std::error_code ec;
    // Counts up to the first free name, so earlier damaged files are not overwritten: with
    // `.damaged-1` present, this one becomes `.damaged-2`.
    for (int n = 1;; ++n) {
        fs::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        if (ec) {
            log::error("{}: {}; could not keep it aside: {}", path.string(), cause, ec.message());
        } else {
            log::error("{}: {}; kept aside as {}", path.string(), cause, aside.filename().string());
        }
        return;
    }
}

bool Preferences::flush() {
    if (writer_) {
        finishSaving();
        // Must come before the test of `changed_`: a background save that failed raises the flag
        // again, and its changes are then written here.
        noteWritten();
    }
    if (!changed_) return true;
    const FileResult saved = UserFolder::replaceFile(file(), PreferencesFile::write(values_), backup());
    if (saved) {
        changed_ = false;
        failing_ = false;
        return true;
    }
    reportFailure(saved.error);
    return false;
}

void Preferences::flushInBackground() {
    // Takes in the earlier result first, so that a failed save is handed over again even if no
    // value changed since. Without a finished save this does nothing.
    if (writer_) noteWritten();
    if (!changed_) return;
    if (!writer_)
        writer_ =
            std::make_unique<PreferencesWriter>([file = file(), backup = backup()](const std::string& bytes) {
                return UserFolder::replaceFile(file, bytes, backup);
            });
    writer_->save(PreferencesFile::write(values_));
    // Lowered at the handover, not at the end of the write, so that a setter called meanwhile
    // raises it for the next save.
    changed_ = false;
}

void Preferences::finishSaving() {
    if (writer_) writer_->finish();
}

// Needs `writer_` to exist; both callers check. Taking the outcome also clears it, so one result
// is handled once.
void Preferences::noteWritten() {
    const std::optional<FileResult> outcome = writer_->takeOutcome();
    if (!outcome) return;
    if (*outcome) {
        failing_ = false;
        return;
    }
    changed_ = true;
    reportFailure(outcome->error);
}

void Preferences::reportFailure(const std::string& error) {
    // The changes stay pending, so the first save that finds room again writes them, even if nothing else
    // changes before the game ends; a disk that stays full is reported once, not every frame.
    if (!failing_) log::error("preferences not saved: {}", error);
    // Stays up until a save succeeds, after which a new failure is logged again.
    failing_ = true;
}

void Preferences::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        // Storing an equal value causes no write. The kind counts too: the number 1 and the text
        // "1" differ, so one replaces the other.
        if (found->second == value) return;
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    changed_ = true;
}

void Preferences::setInt(std::string_view key, std::int32_t value) {
    set(key, value);
}

void Preferences::setText(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // Gives null when the key holds a text; there is no conversion, so a text "12" yields the
    // fallback.
    const auto* whole = std::get_if<std::int32_t>(&found->second);
    return whole != nullptr ? *whole : fallback;
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const auto* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : std::string(fallback);
}

bool Preferences::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<std::string> Preferences::describe(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const auto* whole = std::get_if<std::int32_t>(&found->second)) return std::to_string(*whole);
    return std::get<std::string>(found->second);
}

void Preferences::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    changed_ = true;
}

void Preferences::removeAll() {
    // An empty store stays unchanged, so clearing it twice does not cause a second write.
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

}  // namespace qm
