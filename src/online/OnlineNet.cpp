/*
 * Passes web addresses to the runtime's HTTP service; other text gets null back, is not counted,
 * and is logged unless empty.
 */
#include "online/OnlineNet.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/Http.h"

std::shared_ptr<const qm::HttpRequest> OnlineNet::get(const std::string& url, std::size_t maxBytes) {
    if (!qm::Http::isWebAddress(url)) {
        if (!url.empty()) qm::log::info("online: not a web address, nothing sent: {}", url);
        return nullptr;
    }
    ++requests_;
    return qm::Runtime::http().request(url, kTransferSeconds, maxBytes);
}
