/*
 * The handler runs on httplib's threads while the test thread sets replies and reads targets, so
 * mutex_ guards both containers. A reply's text also chooses the behaviour: kHang holds the
 * request open and the prefix "redirect:" sends the client elsewhere. The constructor returns only
 * once the server is running, so base() can be used at once.
 */
#pragma once
// A real HTTP server on loopback for the online tests: it records each request's raw target and answers
// with what the test sets for a path, or hangs until told to stop.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qm::test {

class LoopbackServer {
  public:
    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            bool hang = false;
            {
                std::lock_guard lock(mutex_);
                // Recorded first, so that paths without a reply count too; target includes the
                // query, while path, the key for replies_, does not.
                targets_.push_back(req.target);
                auto found = replies_.find(req.path);
                if (found == replies_.end()) {
                    res.status = 404;
                    return;
                }
                body = found->second;
                hang = body == kHang;
            }
            // The lock is released by now, so a hung request does not block targets() or reply().
            if (hang) {
                while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            if (body.rfind("redirect:", 0) == 0) {
                // Nine is the length of "redirect:"; the rest is the address.
                res.set_redirect(body.substr(9));
                return;
            }
            res.set_content(body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Set first: a hung handler waits for this flag, and the join could not finish while that
        // handler still runs.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    static constexpr const char* kHang = "<hang>";

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void reply(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(body);
    }
    std::vector<std::string> targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> replies_;
    std::vector<std::string> targets_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

}  // namespace qm::test
