/*
 * Drives Http against a real httplib server on loopback and checks what its requests report: body,
 * status, progress, error text and time taken. The fixture registers the routes and serves them on
 * a thread of its own, while the test thread calls poll() until a request is done. Nothing is
 * expected to happen to a sent request before the first poll, so a test that waits must keep
 * polling. Tests that need no server use plain TEST and skip the fixture.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

// 1,048,576 bytes: fits the limit of twice that in one test and breaks the limit of 1000 in
// another.
constexpr std::size_t kBigBody = 1 << 20;
// A poll never waits for the network: it returns well before the slow route's reply, however busy the
// machine is that runs the tests.
constexpr double kLongestPollSeconds = 0.25;

// A real server on loopback with the replies the tests need.
class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("h\xC3\xA9llo", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBigBody, 'b'), "application/octet-stream");
        });
        server_.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            // No length given ahead: only counting what arrives can stop it.
            res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                // 64 pieces of 64 KiB make 4 MiB. The test's limit of 102400 bytes is passed
                // within the second piece (65536, then 131072).
                const std::string piece(64 * 1024, 's');
                for (int i = 0; i < 64; ++i) {
                    // A failed write means the connection is gone; returning false ends the reply
                    // instead of producing the rest.
                    if (!sink.write(piece.data(), piece.size())) return false;
                }
                sink.done();
                return true;
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Up to 300 naps of 10 ms, about 3 s, far beyond the 0.3 s the time-out test allows.
            // Looking at the flag between naps lets TearDown cut the reply short.
            for (int i = 0; i < 300 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Get("/to-text",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // The system picks a free port, so runs side by side do not collide. Binding before the
        // thread starts means port_ is set before anything reads it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // listen_after_bind() blocks until stop(), hence the thread. The wait after it keeps a
        // test from starting before the server runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // The order matters: the flag releases a handler still in /slow, stop() ends the
        // listening, and only then can join() return.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Polls like the frame loop does until the request is done, and notes the longest poll.
    void finish(Http& http, const std::shared_ptr<const HttpRequest>& request, double seconds = 5) {
        // The deadline turns a request that never ends into a failed assertion instead of a hang.
        // ASSERT_TRUE leaves only this helper, so the calling test still runs on.
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (!request->done() && Clock::now() < deadline) {
            const auto before = Clock::now();
            http.poll();
            longestPoll_ =
                std::max(longestPoll_, std::chrono::duration<double>(Clock::now() - before).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request->done()) << request->url();
        EXPECT_LT(longestPoll_, kLongestPollSeconds);
    }

    httplib::Server server_;
    std::thread thread_;
    // Written by the test thread and read by a server thread, so it must be atomic.
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    // Grows over all finish() calls of one test; each test gets a new fixture and starts at 0
    // again.
    double longestPoll_ = 0;
};

TEST_F(HttpTest, TextAndBigRepliesArriveWhole) {
    Http http;
    // Both requests are open on one client at once, so their replies must not get mixed up.
    const auto text = http.request(url("/text"), 5);
    const auto big = http.request(url("/big"), 5, 2 * kBigBody);
    EXPECT_FALSE(text->done());  // nothing happens before the first poll
    finish(http, text);
    finish(http, big);
    EXPECT_TRUE(text->ok()) << text->error();
    EXPECT_EQ(text->status(), 200);
    EXPECT_EQ(text->body(), "h\xC3\xA9llo");
    EXPECT_TRUE(big->ok()) << big->error();
    EXPECT_EQ(big->body().size(), kBigBody);
    EXPECT_EQ(big->progress(), 1.0);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(HttpTest, FailuresAreDoneWithAnErrorText) {
    const struct {
        std::string path;
        std::size_t maxBytes;
        // Text the error must contain. Empty accepts any error that is not empty, since find("")
        // gives 0; "<ok>" marks a row that must succeed.
        std::string errorPart;
    } cases[] = {
        {"/missing", Http::kDefaultMaxBytes, "HTTP 404"},
        {"/big", 1000, "larger than 1000 bytes"},
        {"/stream", 100 * 1024, "larger than 102400 bytes"},
        {"/to-file", Http::kDefaultMaxBytes, ""},  // a redirect may not leave http and https
        {"/to-text", Http::kDefaultMaxBytes, "<ok>"},
    };
    Http http;
    for (const auto& c : cases) {
        const auto request = http.request(url(c.path), 5, c.maxBytes);
        finish(http, request);
        if (c.errorPart == "<ok>") {
            EXPECT_TRUE(request->ok()) << c.path << ": " << request->error();
            EXPECT_EQ(request->body(), "h\xC3\xA9llo");
            continue;
        }
        EXPECT_FALSE(request->ok()) << c.path;
        EXPECT_NE(request->error(), "") << c.path;
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos)
            << c.path << ": " << request->error();
        // No content of the local file named by the redirect may turn up in the body.
        EXPECT_EQ(request->body().find("root:"), std::string::npos);
        // A reply cut off by the limit may not leave more than the limit behind, so at most 1000
        // bytes for /big.
        EXPECT_LE(request->body().size(), c.maxBytes);
    }
}

TEST_F(HttpTest, TimeOutEndsASlowReplyWithoutBlockingAPoll) {
    Http http;
    const auto start = Clock::now();
    const auto request = http.request(url("/slow"), 0.3);
    finish(http, request);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(request->ok());
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    // The lower bound sits just under the 0.3 s limit to leave slack for timers. The upper one is
    // below the 3 s the route takes, so waiting for the reply would fail.
    EXPECT_GT(took, 0.25);
    EXPECT_LT(took, 2.0);
}

TEST_F(HttpTest, DroppingARequestOrTheClientCancelsIt) {
    Http http;
    // The returned pointer dies with this statement, and a single poll must then be enough to
    // forget the request.
    http.request(url("/slow"), 5);  // nobody keeps it
    http.poll();
    EXPECT_EQ(http.pending(), 0u);

    std::shared_ptr<const HttpRequest> kept;
    {
        // The client dies at the end of this block with its request still open. The kept pointer
        // must then read as done, or its holder would wait for ever.
        Http shortLived;
        kept = shortLived.request(url("/slow"), 5);
        shortLived.poll();
    }
    EXPECT_TRUE(kept->done());
    EXPECT_EQ(kept->error(), "cancelled");
}

TEST(Http, RefusesAddressesThatAreNotHttpAtOnce) {
    Http http;
    for (const char* address : {"", "file:///etc/passwd", "ftp://example.org/", "gopher://x", "http://",
                                "https:///nohost", "127.0.0.1/page", "http://host/a b"}) {
        // No poll follows: the refusal must be settled inside request() itself, and such a request
        // never counts as pending.
        const auto request = http.request(address, 5);
        EXPECT_TRUE(request->done()) << address;
        EXPECT_FALSE(request->ok()) << address;
        EXPECT_NE(request->error().find("refused"), std::string::npos) << address;
    }
    EXPECT_EQ(http.pending(), 0u);
}

// A loopback port that nothing listens on: bound for a moment, then closed.
int closedPort() {
    // The port is zero from the braces, so bind() takes any free one and getsockname() writes the
    // choice back into address, in network byte order.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

TEST(Http, NoServerMeansAnErrorNotAWait) {
    Http http;
    const auto request = http.request("http://127.0.0.1:" + std::to_string(closedPort()) + "/", 5);
    // About 2 s of polling, less than the request's 5 s, so the error has to come from the refused
    // connection and not from the time limit.
    for (int i = 0; i < 2000 && !request->done(); ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->done());
    EXPECT_NE(request->error(), "");
}

TEST(Http, EscapeFollowsTheQueryRules) {
    EXPECT_EQ(Http::escape(""), "");
    EXPECT_EQ(Http::escape("Quillmoor Farm"), "Quillmoor+Farm");
    // Each UTF-8 byte is escaped by itself in lower-case hex: ô is C3 B4 and becomes %c3%b4. A
    // space becomes a plus sign.
    EXPECT_EQ(Http::escape("Nông trại"), "N%c3%b4ng+tr%e1%ba%a1i");
    EXPECT_EQ(Http::escape("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
    EXPECT_EQ(Http::escape("az-AZ_09.~()*"), "az-AZ_09.~()*");
    // The length is given because a bare literal would end at its zero byte and %00 would go
    // unchecked.
    EXPECT_EQ(Http::escape(std::string("\n\t\x7f\0", 4)), "%0a%09%7f%00");
}

}  // namespace
}  // namespace qm
