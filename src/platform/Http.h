#pragma once
// HTTP GET that never holds up a frame: requests run inside libcurl's multi interface and move on only when
// the engine polls, once a frame. Only http and https are spoken, redirects included, and a reply has a size
// limit.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One GET as its caller sees it. Dropping the last reference cancels the transfer at the next poll.
class HttpRequest {
  public:
    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    // Done with a 2xx reply read in full.
    bool ok() const { return done_ && error_.empty(); }
    long status() const { return status_; }
    // Empty unless the request failed: no connection, time-out, a refused address, a reply over the limit or
    // a status outside 2xx (then "HTTP <status>").
    const std::string& error() const { return error_; }
    // The reply's bytes, text or picture alike.
    const std::string& body() const { return body_; }
    // 0 to 1 of the reply received; 0 while its size is not known, 1 once done.
    double progress() const;

  private:
    friend class Http;
    std::string url_;
    std::string body_;
    std::string error_;
    std::size_t maxBytes_ = 0;
    std::size_t expected_ = 0;
    long status_ = 0;
    bool done_ = false;
};

class Http {
  public:
    static constexpr std::size_t kDefaultMaxBytes = 4u << 20;
    static constexpr int kMaxRedirects = 5;

    Http();
    ~Http();  // cancels every transfer still running
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a GET. An address that is not http or https fails at once (done, with an error).
    std::shared_ptr<const HttpRequest> request(std::string url, double timeoutSeconds,
                                               std::size_t maxBytes = kDefaultMaxBytes);
    // Moves every transfer on as far as it can without waiting; call once a frame.
    void poll();
    // Transfers still running.
    std::size_t pending() const { return running_.size(); }

    // Escapes a query value: UTF-8 bytes, a blank as "+", reserved, control and non-ASCII bytes as "%" and
    // two lower-case hexadecimal digits.
    static std::string escape(std::string_view text);
    // True for an absolute http:// or https:// address with a host.
    static bool isWebAddress(std::string_view url);

  private:
    struct Transfer;
    void finish(Transfer& transfer, int code);
    void remove(std::size_t index);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> running_;
};

}  // namespace qm
