#pragma once
// The player's data folder: where it is, making it, holding it for one running copy of the game, and
// replacing a file in it so that a crash or a power cut leaves either the old file or the new one, never a
// mix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The outcome of a file operation: ok, or the cause in words. File operations never throw.
struct FileResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static FileResult failure(std::string cause) { return {false, std::move(cause)}; }
};

class UserFolder {
  public:
    enum class Status { Ready, Busy, Failed };

    UserFolder() = default;
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;
    ~UserFolder();

    // $XDG_DATA_HOME/quillmoor, or ~/.local/share/quillmoor without it.
    static std::filesystem::path defaultPath();

    // Makes the folder if it is missing and takes its single-instance lock, held until this object goes.
    // Busy: another running copy holds the folder (`error()` says so and the caller should exit).
    Status open(const std::filesystem::path& folder);
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }

    // Writes `bytes` to a temporary file beside `target`, syncs it, renames it over `target` and syncs the
    // folder. With `previous` set, the old `target` is first renamed to it, so it stays as a backup.
    // A full or read-only disk gives an error result and leaves the old file as it was.
    static FileResult replaceFile(const std::filesystem::path& target, std::string_view bytes,
                                  const std::filesystem::path& previous = {});
    // The whole file, or nothing with the cause in `error` (a missing file leaves `error` empty).
    static std::optional<std::string> readFile(const std::filesystem::path& file, std::string& error);

    static constexpr const char* kLockName = ".lock";

  private:
    std::filesystem::path path_;
    std::string error_;
    int lockFd_ = -1;
};

}  // namespace qm
