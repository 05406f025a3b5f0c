#pragma once
// The one door of the online layer to the network: every GET of the score server, the screen views and the
// pictures goes through here, so that an empty address sends nothing and the requests made can be counted.

#include <cstddef>
#include <memory>
#include <string>

namespace qm {
class HttpRequest;
}

class OnlineNet {
  public:
    // Replies of the score server are small lists; a picture is at most a few hundred kilobytes.
    static constexpr std::size_t kMaxReplyBytes = 256u << 10;
    static constexpr std::size_t kMaxPictureBytes = 2u << 20;
    // The transfer's own limit; the callers give up earlier by their own clocks.
    static constexpr double kTransferSeconds = 30.0;

    // Starts a GET, or returns null (sending nothing) when the address is not an http or https address.
    static std::shared_ptr<const qm::HttpRequest> get(const std::string& url, std::size_t maxBytes);
    // GETs started since the start of the process.
    static int requests() { return requests_; }

  private:
    static inline int requests_ = 0;
};
