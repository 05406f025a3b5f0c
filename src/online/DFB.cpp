#include "online/DFB.h"

#include "engine/Log.h"
#include "online/OnlineNet.h"
#include "platform/Http.h"

qm::Routine DFB::TakeScreenshot() {
    co_await qm::wait::nextFrame();
}

qm::Routine DFB::LoadPictureEnumerator(std::string url, LoadPictureCallback callback) {
    std::shared_ptr<const qm::HttpRequest> request = OnlineNet::get(url, OnlineNet::kMaxPictureBytes);
    if (!request) {
        qm::log::info("picture not fetched, not an http or https address: {}", url);
        if (callback) callback(nullptr);
        co_return;
    }
    // Polled a frame at a time: g++ 12 mishandles a local captured by a waiting temporary.
    while (!request->done()) co_await qm::wait::nextFrame();
    if (!request->ok()) qm::log::info("picture download failed: {}: {}", url, request->error());
    if (callback) callback(request.get());
}
