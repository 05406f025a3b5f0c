/*
 * Checks an address and hands it to the desktop's opener as a single argument of a new process.
 * open passes on only what checked returns, so the scheme test and the percent-encoding apply to
 * every address that is started.
 */
#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <thread>

#include "platform/PlatformLog.h"

extern char** environ;

namespace qm {

namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
constexpr char kOpener[] = "xdg-open";

std::string lowerScheme(std::string_view address) {
    std::string out;
    for (const char c : address.substr(0, address.find(':') + 3)) {
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace

std::optional<std::string> LinkOpener::checked(std::string_view address) {
    if (address.empty() || address.find(':') == std::string_view::npos) return std::nullopt;
    const std::string head = lowerScheme(address);
    std::size_t rest = 0;
    for (const std::string_view scheme : kSchemes) {
        if (head.compare(0, scheme.size(), scheme) == 0) rest = scheme.size();
    }
    // Nothing to open without a host or a mailbox ("mailto:?subject=..." when the mailbox setting is empty).
    if (rest == 0 || rest >= address.size() || address[rest] == '/' || address[rest] == '?')
        return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;
        // A "%" passes unchanged, so sequences that are already encoded are not encoded twice. The
        // UTF-8 bytes C3 A9 become "%C3%A9".
        if (byte == ' ' || byte >= 0x80) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

bool LinkOpener::open(std::string_view address) {
    const std::optional<std::string> link = checked(address);
    if (!link) {
        if (!address.empty()) platformLog().error("link refused: {}", address);
        return false;
    }
    std::string program = kOpener;
    std::array<char*, 3> argv = {program.data(), const_cast<char*>(link->c_str()), nullptr};
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno. Success means that the opener was
    // started, not that it managed to open the link.
    const int failed = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        platformLog().error("cannot start {} for {}: {}", kOpener, *link, std::strerror(failed));
        return false;
    }
    // The opener usually ends at once; reap it off the main thread so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace qm
