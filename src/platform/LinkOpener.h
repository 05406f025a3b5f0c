#pragma once
// Opens a web page or a mail link in the user's own programs, started directly (no shell reads the address).

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class LinkOpener {
  public:
    // The address as it is handed on, or nothing when it must not be opened: empty, not http, https or
    // mailto, no host or mailbox, or holding control characters. Blanks and non-ASCII bytes are
    // percent-encoded.
    static std::optional<std::string> checked(std::string_view address);
    // Starts the desktop's opener for a checked address; false (and logged) when refused or it cannot start.
    static bool open(std::string_view address);
};

}  // namespace qm
