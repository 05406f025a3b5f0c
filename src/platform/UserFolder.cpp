/*
 * Works with raw POSIX descriptors, because `flock`, `fsync` and `rename` carry the guarantees
 * here. `open` keeps the locked descriptor in `lockFd_`; closing it, in the destructor or at the
 * next `open`, gives the lock up. `replaceFile` and `readFile` are static and do not check that
 * the lock is held, so holding it first is up to the caller. Error texts come from `cause`, which
 * reads errno.
 */
#include "platform/UserFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qm {

namespace fs = std::filesystem;

namespace {

// Reads errno at the moment of the call, so `writeTemp` and `open` build their text before the
// `unlink` or `close` that could overwrite it.
std::string cause(const char* what, const fs::path& file) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(errno);
}

// `write` may take only part of the bytes: if 4096 of 10000 go out, the loop carries on with the
// other 5904. Empty input succeeds without a write.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so one is supplied for the caller's message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename is only durable once the folder that holds the name is synced too.
bool syncFolder(const fs::path& folder) {
    // A bare file name such as `save.dat` has an empty parent path, which stands for the current
    // folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    ::close(fd);
    return ok;
}

// Writes and syncs the temporary file; on failure it is removed again.
FileResult writeTemp(const fs::path& temp, std::string_view bytes) {
    // A temporary file left by an interrupted save is emptied and used again.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileResult::failure(cause("cannot create", temp));
    std::string failed;
    if (!writeAll(fd, bytes)) {
        failed = cause("cannot write", temp);
    } else if (::fsync(fd) != 0) {
        failed = cause("cannot sync", temp);
    }
    // `close` can report a late write error. It runs on failure too, so the descriptor never
    // leaks, but the first cause is the one kept.
    if (::close(fd) != 0 && failed.empty()) failed = cause("cannot close", temp);
    if (failed.empty()) return {};
    ::unlink(temp.c_str());
    return FileResult::failure(failed);
}

}  // namespace

UserFolder::~UserFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

fs::path UserFolder::defaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, so `data` leads on to the HOME branch.
    if (data != nullptr && data[0] == '/') return fs::path(data) / "quillmoor";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && home[0] != '\0' ? home : ".") / ".local" / "share" / "quillmoor";
}

UserFolder::Status UserFolder::open(const fs::path& folder) {
    // The old lock goes first: flock treats two opens of one file as rivals even within a process,
    // so reopening the same folder would otherwise report Busy.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    path_ = folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error_ = "cannot make the user folder " + folder.string() + ": " + ec.message();
        return Status::Failed;
    }
    // The file's presence means nothing; only the flock on it counts. The kernel drops that when
    // the process ends, even by a crash, so a leftover file blocks nobody.
    const fs::path lock = folder / kLockName;
    // Close-on-exec, or a browser started from the game would keep the folder locked after the game ends.
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        error_ = cause("cannot open", lock);
        return Status::Failed;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB makes `flock` return at once, and EWOULDBLOCK alone means that another holder
        // exists.
        const bool busy = errno == EWOULDBLOCK;
        error_ = busy ? "another copy of the game is already running on " + folder.string()
                      : cause("cannot lock", lock);
        ::close(lockFd_);
        lockFd_ = -1;
        return busy ? Status::Busy : Status::Failed;
    }
    return Status::Ready;
}

FileResult UserFolder::replaceFile(const fs::path& target, std::string_view bytes, const fs::path& previous) {
    try {
        // `save.json` becomes `save.json.tmp` in the same folder, since `rename` cannot cross file
        // systems.
        const fs::path temp = fs::path(target).concat(".tmp");
        if (FileResult written = writeTemp(temp, bytes); !written) return written;
        // ENOENT is the first save, with no old file to keep.
        if (!previous.empty() && ::rename(target.c_str(), previous.c_str()) != 0 && errno != ENOENT) {
            FileResult failed = FileResult::failure(cause("cannot keep the previous", target));
            ::unlink(temp.c_str());
            return failed;
        }
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            FileResult failed = FileResult::failure(cause("cannot replace", target));
            // Moves the backup back under its old name; the error text above is already built, so
            // this call cannot change it.
            if (!previous.empty()) ::rename(previous.c_str(), target.c_str());
            ::unlink(temp.c_str());
            return failed;
        }
        // By now `target` holds the new bytes, so a failure here is about durability, not content.
        if (!syncFolder(target.parent_path()))
            return FileResult::failure(cause("cannot sync", target.parent_path()));
        return {};
    } catch (const std::exception& e) {
        return FileResult::failure(std::string("cannot save ") + target.string() + ": " + e.what());
    }
}

std::optional<std::string> UserFolder::readFile(const fs::path& file, std::string& error) {
    error.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = cause("cannot open", file);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = cause("cannot read", file);
            ::close(fd);
            return std::nullopt;
        }
        // Zero bytes mark the end of the file; an empty file therefore returns an empty string,
        // not nullopt.
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace qm
