#pragma once
// WWW: one HTTP(S) or file request, awaitable from a coroutine.
//
//   engine::Coroutine Updater::Fetch(std::string url) {
//       engine::WWW www(url);                 // starts at once
//       www.set_timeout(3.0f);                // optional
//       co_await www;                         // resumes in the frame after it is done
//       if (!www.error().empty()) { Fail(www.error()); co_return; }
//       Parse(www.text());
//   }
//
// Transfers run on one worker thread (libcurl); a finished result is handed to the main thread
// at the start of a frame (Runtime frame hooks), so isDone, error and bytes change together and
// never in the middle of a frame. progress is also refreshed once per frame.
//
// Results:
//   success            error() empty, bytes() the whole body
//   HTTP status >= 400 error() "<code> <reason>" ("404 Not Found"), no bytes
//   transport failure  error() libcurl's text ("Transferred a partial file" for a body shorter
//                      than its declared length, "Timeout was reached"), no bytes
//   body too large     more bytes than the request's limit (set_maxBytes; kDefaultMaxBytes
//                      unless set), or a declared Content-Length past it: error() "Body larger
//                      than <n> bytes", no bytes. A body is never longer than its Content-Length.
//   time-out           set_timeout(seconds) > 0: not done that many seconds of real time
//                      (Time::realtimeSinceStartup) after it started: "Timeout was reached"
//   Dispose            the transfer is cancelled, isDone() true, error() "Request disposed";
//                      a completion arriving later is dropped
// "file://" URLs, in any letter case ("File:///var/x.xml"), read the path as written (no
// percent-decoding) on the worker thread; a missing file is an error.
// https keeps libcurl's certificate checks; only http, https and file URLs are served.
// Main thread only (construction included). The object must outlive any co_await on it; the
// destructor disposes an unfinished request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/WWWForm.h"

namespace engine {

class AssetBundle;

namespace detail {
struct WWWRequest;
class WWWCore;
}

class WWW : public CustomYieldInstruction {
public:
    explicit WWW(std::string url);     // GET
    WWW(std::string url, const WWWForm& form);  // POST of the form
    ~WWW() override;
    WWW(const WWW&) = delete;
    WWW& operator=(const WWW&) = delete;

    bool keepWaiting() const override { return !isDone(); }

    const std::string& url() const;
    bool isDone() const;
    float progress() const;             // 0..1; 1 once done
    const std::string& error() const;   // empty while running and on success
    const std::vector<uint8_t>& bytes() const;  // empty until done without error
    std::string text() const;           // bytes as UTF-8, a leading byte-order mark dropped
    // The body opened as an asset bundle (once; later calls give the same bundle while it is
    // loaded). Null, with the reason logged, when not done, failed, or not a valid bundle.
    AssetBundle* assetBundle();

    // Seconds of real time the request may take from its start; 0 (the default) waits forever.
    void set_timeout(float seconds);
    // The largest body an HTTP(S) request accepts (file URLs read our own files whole). Set it
    // right after construction; the transfer checks it with every piece of the body.
    static constexpr uint64_t kDefaultMaxBytes = 4u << 20;
    void set_maxBytes(uint64_t bytes);
    uint64_t maxBytes() const;
    // Cancels the transfer and releases the body (see above). Calling it again does nothing.
    void Dispose();

    // Requests started and not yet finished or disposed (tests).
    static size_t ActiveCount();

private:
    std::shared_ptr<detail::WWWCore> core_;  // kept: a request may be destroyed during exit
    std::shared_ptr<detail::WWWRequest> request_;
    Ref<AssetBundle> bundle_;
    bool bundleTried_ = false;
};

}  // namespace engine
