/*
 * Runs several HTTP downloads side by side through curl's multi interface. request checks the
 * address, sets up a Transfer and returns a shared HttpRequest; data then moves when poll is
 * called, which also records finished transfers and drops them. Failures are written to the
 * HttpRequest, with done_ set, so callers watch that object. A Transfer ties a curl handle to its
 * HttpRequest, and curl keeps raw pointers into it, so it has to outlive the handle.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr char kUserAgent[] = "Quillmoor/0.1";
constexpr char kProtocols[] = "http,https";

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

struct Http::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    char errorText[CURL_ERROR_SIZE] = {};
    bool overLimit = false;

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        HttpRequest& request = *transfer.request;
        const std::size_t bytes = size * count;
        // With a limit of 100 and 90 bytes held, a chunk of 10 still fits, while one of 20 is not
        // stored and ends the transfer. overLimit tells finish why, since curl itself reports a
        // plain write error.
        if (request.body_.size() + bytes > request.maxBytes_) {
            transfer.overLimit = true;
            return 0;  // makes curl end the transfer
        }
        request.body_.append(data, bytes);
        return bytes;
    }
};

double HttpRequest::progress() const {
    // A failed request is done too and reports 1.0. An unknown length gives 0.0 until then, and
    // 300 bytes received of an announced 200 are capped from 1.5 to 1.0.
    if (done_) return 1.0;
    if (expected_ == 0) return 0.0;
    return std::min(1.0, static_cast<double>(body_.size()) / static_cast<double>(expected_));
}

Http::Http() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (initialised) multi_ = curl_multi_init();
}

Http::~Http() {
    while (!running_.empty()) {
        // Callers may still hold these requests, so they are marked done; nothing would finish
        // them later.
        running_.back()->request->error_ = "cancelled";
        running_.back()->request->done_ = true;
        remove(running_.size() - 1);
    }
    if (multi_ != nullptr) curl_multi_cleanup(asMulti(multi_));
}

std::shared_ptr<const HttpRequest> Http::request(std::string url, double timeoutSeconds,
                                                 std::size_t maxBytes) {
    auto request = std::make_shared<HttpRequest>();
    request->url_ = std::move(url);
    request->maxBytes_ = maxBytes;
    auto fail = [&](std::string why) {
        request->error_ = std::move(why);
        request->done_ = true;
        return request;
    };
    if (!isWebAddress(request->url_)) return fail("refused address (only http and https): " + request->url_);
    if (multi_ == nullptr) return fail("HTTP is not available");

    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return fail("HTTP is not available");
    transfer->easy = easy;
    // To curl a timeout of 0 means no limit, so 0.0004 s, cut to 0 ms, is raised to 1.
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // the limit counts the decoded bytes
    // This can stop a reply by its announced length before the body is fetched; Transfer::write
    // catches replies that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return fail("HTTP could not start");
    }
    running_.push_back(std::move(transfer));
    return request;
}

void Http::poll() {
    if (multi_ == nullptr || running_.empty()) return;
    int active = 0;
    curl_multi_perform(asMulti(multi_), &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        finish(*transfer, message->data.result);
    }
    // Going backwards keeps the indexes still to visit valid when remove erases one. A use_count
    // of 1 means that only the Transfer still holds the request, so nobody is waiting for the
    // reply and the transfer is dropped midway.
    for (std::size_t i = running_.size(); i-- > 0;) {
        Transfer& transfer = *running_[i];
        if (transfer.request->done_ || transfer.request.use_count() == 1) {
            remove(i);
            continue;
        }
        curl_off_t length = -1;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer.request->expected_ = length > 0 ? static_cast<std::size_t>(length) : 0;
    }
}

void Http::finish(Transfer& transfer, int code) {
    HttpRequest& request = *transfer.request;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.status_);
    const auto result = static_cast<CURLcode>(code);
    // Tested first, because the stop made by write also arrives as an error code and would get
    // curl's vaguer text. Other failures keep the body received so far, such as the page sent with
    // a 404.
    if (transfer.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
        request.error_ = fmt::format("reply larger than {} bytes", request.maxBytes_);
        request.body_.clear();
    } else if (result != CURLE_OK) {
        request.error_ = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
    } else if (request.status_ < 200 || request.status_ > 299) {
        request.error_ = fmt::format("HTTP {}", request.status_);
    }
    request.done_ = true;
}

void Http::remove(std::size_t index) {
    CURL* easy = running_[index]->easy;
    // The handle leaves the multi handle before it is freed, and the Transfer goes last because
    // curl holds pointers to its error text and write target.
    curl_multi_remove_handle(asMulti(multi_), easy);
    curl_easy_cleanup(easy);
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(index));
}

// "a b&c" becomes "a+b%26c", and a literal + becomes %2b, so it stays distinct from a space. Bytes
// above 126 are escaped one by one: a UTF-8 é gives %c3%a9.
std::string Http::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += '+';
        } else if (byte < 32 || byte > 126 || kReserved.find(c) != std::string_view::npos) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

bool Http::isWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    if (rest >= url.size() || url[rest] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

}  // namespace qm
