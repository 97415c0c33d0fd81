/*
 * Runs web and file requests in the background and shows their results to the main thread frame by
 * frame. A WWW object is a thin handle on a shared request, which its constructor submits at once
 * to a single core shared by all requests. The core's worker thread drives network transfers
 * through one libcurl multi handle, reads file URLs itself, and hands finished requests back
 * through a locked list. A frame hook on the main thread then publishes error, bytes and progress,
 * so what callers see changes only there or on disposal. Cancelling is a flag that the worker
 * notices by itself; a cancelled request's late result is dropped.
 */
#include "platform/engine/WWW.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace engine {
namespace detail {

constexpr const char* kDisposedError = "Request disposed";

// One request. Fields are grouped by who touches them.
struct WWWRequest {
    // Fixed at creation (main thread), read by the worker.
    std::string url;
    bool post = false;
    WWWForm form;
    double startedAt = 0.0;  // Time::realtimeSinceStartupAsDouble
    double timeout = 0.0;    // main thread only

    // Shared with the worker.
    std::atomic<bool> cancelled{false};
    // Written by the transfer callback and copied to progress once per frame, so callers see one
    // steady value during a frame.
    std::atomic<float> liveProgress{0.0f};
    std::atomic<uint64_t> maxBytes{WWW::kDefaultMaxBytes};

    // Worker only until handed over through the core's finished list.
    std::string resultError;
    std::vector<uint8_t> resultBytes;
    std::string statusLine;  // the last "HTTP/…" header line
    bool tooLarge = false;   // the body passed maxBytes: the transfer was stopped
    // Both handles are created in Begin and freed in Release, on the worker while it runs. They
    // stay null for file URLs.
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;

    // Main thread only: what callers see.
    bool done = false;
    float progress = 0.0f;
    std::string error;
    std::vector<uint8_t> bytes;
};

namespace {

bool IsFileUrl(const std::string& url) {
    static constexpr std::string_view scheme = "file://";
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Stands in when the server sent no reason text. Complete calls it only for codes from 400 up, so
// an unlisted 418 gives "Client Error" and 599 gives "Server Error".
std::string ReasonFor(long code) {
    switch (code) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 410: return "Gone";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return code < 500 ? "Client Error" : "Server Error";
    }
}

// "HTTP/1.1 404 Not Found" -> "Not Found"; empty when the line has no reason (HTTP/2).
std::string ReasonOf(const std::string& statusLine) {
    size_t a = statusLine.find(' ');
    if (a == std::string::npos) return {};
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13. The line
    // still carries its line ending, which is trimmed below.
    size_t b = statusLine.find(' ', a + 1);
    if (b == std::string::npos) return {};
    std::string reason = statusLine.substr(b + 1);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    return reason;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<WWWRequest*>(user);
    if (r->cancelled) return 0;  // aborts the transfer
    // Reaching the limit exactly is allowed: with a limit of 100 and 90 bytes held, a chunk of 10
    // is kept and a chunk of 20 stops the transfer.
    const size_t n = size * count;
    // A body that never ends (or is far larger than anything we asked for) is not buffered.
    if (r->resultBytes.size() + n > r->maxBytes.load()) {
        // libcurl will report only a write error for this stop; the flag lets Complete give the
        // real cause instead.
        r->tooLarge = true;
        return 0;  // aborts the transfer
    }
    r->resultBytes.insert(r->resultBytes.end(), data, data + n);
    return n;
}

std::string TooLargeText(uint64_t limit) {
    return "Body larger than " + std::to_string(limit) + " bytes";
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<WWWRequest*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) r->statusLine.assign(line);  // redirects: the last one counts
    return size * count;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* r = static_cast<WWWRequest*>(user);
    // A declared length past the limit fails before the body is read.
    if (dltotal > 0 && static_cast<uint64_t>(dltotal) > r->maxBytes.load()) {
        r->tooLarge = true;
        return 1;
    }
    // dltotal is 0 while the length is unknown, and progress then stays where it is. The cap keeps
    // 1.0 for published results: 500 of 1000 bytes gives 0.5, 1000 of 1000 gives 0.99.
    if (dltotal > 0) r->liveProgress = std::min(0.99f, static_cast<float>(dlnow) / static_cast<float>(dltotal));
    return r->cancelled ? 1 : 0;
}

// Reads a file URL's path exactly as written.
void ReadFile(WWWRequest& r) {
    std::string path = r.url.substr(7);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        const bool there = std::filesystem::exists(path, ec);
        r.resultError = "Couldn't open file " + path + (there ? ": not a regular file" : ": no such file");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.resultError = "Couldn't open file " + path + ": " + std::strerror(errno);
        return;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        r.resultError = "Couldn't read file " + path;
        return;
    }
    r.resultBytes = std::move(bytes);
}

}  // namespace

// The worker thread and its libcurl multi handle, plus the main-thread list of live requests.
// Lock order: only `lock`; callbacks run on the worker without it.
class WWWCore : public std::enable_shared_from_this<WWWCore> {
public:
    // Starting is a separate step from construction because Start calls shared_from_this, which
    // works only once a shared_ptr owns the object.
    static std::shared_ptr<WWWCore> Instance() {
        static std::shared_ptr<WWWCore> core = [] {
            auto c = std::make_shared<WWWCore>();
            c->Start();
            return c;
        }();
        return core;
    }

    WWWCore() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    ~WWWCore() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
        }
        // The worker may be asleep in curl_multi_poll; waking it lets it see stop_ without waiting
        // out the poll. Only after the join may this thread touch running_ and the multi handle.
        curl_multi_wakeup(multi_);
        if (worker_.joinable()) worker_.join();
        for (auto& r : running_) Release(*r);
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Submit(std::shared_ptr<WWWRequest> r) {
        // live_ takes its copy first, since r is moved into incoming_ below. It needs no lock
        // because the worker never touches it.
        live_.push_back(r);
        {
            std::lock_guard<std::mutex> guard(lock_);
            incoming_.push_back(std::move(r));
        }
        curl_multi_wakeup(multi_);
    }

    // Leaves live_ alone, so OnFrame can call it while looping over that list. The worker tests
    // the flag before starting a request, on each pass of its loop and in the body and progress
    // callbacks.
    void Cancel(WWWRequest& r) {
        r.cancelled = true;
        curl_multi_wakeup(multi_);
    }

    size_t ActiveCount() const { return live_.size(); }

    // Main thread, start of each frame: finished results become visible, progress is copied,
    // time-outs are applied.
    void OnFrame() {
        // The list is swapped out under the lock and handled after it, so the worker is never held
        // up by the publishing.
        std::vector<std::shared_ptr<WWWRequest>> finished;
        {
            std::lock_guard<std::mutex> guard(lock_);
            finished.swap(finished_);
        }
        for (auto& r : finished) {
            if (r->cancelled || r->done) continue;  // disposed or timed out: a late completion
            r->done = true;
            r->progress = 1.0f;
            r->error = std::move(r->resultError);
            // Bytes are published only on success, so a request with an error has none.
            if (r->error.empty()) r->bytes = std::move(r->resultBytes);
            r->resultBytes.clear();
        }
        const double now = Time::realtimeSinceStartupAsDouble();
        for (auto& r : live_) {
            if (r->done) continue;
            // Requests published above are already done and were skipped, so their 1.0 is not
            // overwritten. For the same reason a result that arrives in the frame of its time-out
            // wins.
            r->progress = r->liveProgress;
            if (r->timeout > 0.0 && now - r->startedAt >= r->timeout) {
                r->done = true;
                r->error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
                Cancel(*r);
            }
        }
        live_.erase(std::remove_if(live_.begin(), live_.end(), [](const auto& r) { return r->done; }), live_.end());
    }

    void Forget(WWWRequest* r) {
        live_.erase(std::remove_if(live_.begin(), live_.end(), [r](const auto& p) { return p.get() == r; }),
                    live_.end());
    }

private:
    void Start() {
        std::weak_ptr<WWWCore> weak = shared_from_this();
        // The hook holds the core weakly: it turns into nothing if the core goes first at exit.
        Runtime::Instance().AddFrameHook([weak] {
            if (auto core = weak.lock()) core->OnFrame();
        });
        // The thread uses a plain this, which stays valid because the destructor joins it before
        // any member goes.
        worker_ = std::thread([this] { Run(); });
    }

    void Run() {
        for (;;) {
            std::vector<std::shared_ptr<WWWRequest>> batch;
            {
                std::lock_guard<std::mutex> guard(lock_);
                if (stop_) return;
                batch.swap(incoming_);
            }
            for (auto& r : batch) Begin(std::move(r));
            // Cancelled transfers leave at once, without a result.
            for (auto it = running_.begin(); it != running_.end();) {
                if ((*it)->cancelled) {
                    // Release comes before the erase, which may drop the last reference to the
                    // request.
                    Release(**it);
                    it = running_.erase(it);
                } else {
                    ++it;
                }
            }
            int active = 0;
            curl_multi_perform(multi_, &active);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(running_.begin(), running_.end(),
                                       [m](const auto& r) { return r->easy == m->easy_handle; });
                if (it == running_.end()) continue;
                // This copy keeps the request alive once it leaves running_. The order below
                // matters: Complete still asks the easy handle for the response code, Release
                // frees it, and Finish comes last because the main thread may use the request from
                // then on.
                std::shared_ptr<WWWRequest> r = *it;
                running_.erase(it);
                // The result is read from m before Release, as libcurl's message does not outlive
                // the removal of its handle.
                Complete(*r, m->data.result);
                Release(*r);
                Finish(std::move(r));
            }
            // Sleeps until there is socket activity, a wakeup or 100 ms have passed. A wakeup sent
            // before the poll begins makes it return at once, so a request submitted meanwhile is
            // not left waiting.
            curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
    }

    void Begin(std::shared_ptr<WWWRequest> r) {
        // Cancelled while still queued: no handle is made and nothing is reported, as whoever
        // cancelled it has already marked it done.
        if (r->cancelled) return;
        if (IsFileUrl(r->url)) {
            ReadFile(*r);
            Finish(std::move(r));
            return;
        }
        CURL* e = curl_easy_init();
        r->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, r->url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same schemes, so a server cannot send a request on to a file
        // URL.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
        // Keeps libcurl from using signals for time-outs, which does not work well in a program
        // with several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        // The callbacks get a plain pointer; running_ holds the request until its easy handle has
        // been released.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, r.get());
        // Without this libcurl never calls the progress function, and neither the early size check
        // nor liveProgress would work.
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, r.get());
        if (r->post) {
            if (r->form.multipart()) {
                r->mime = curl_mime_init(e);
                for (const auto& p : r->form.parts()) {
                    curl_mimepart* part = curl_mime_addpart(r->mime);
                    curl_mime_name(part, p.name.c_str());
                    if (p.binary) {
                        curl_mime_data(part, reinterpret_cast<const char*>(p.data.data()), p.data.size());
                        curl_mime_filename(part, p.fileName.c_str());
                        curl_mime_type(part, p.mimeType.c_str());
                    } else {
                        curl_mime_data(part, p.value.data(), p.value.size());
                    }
                }
                curl_easy_setopt(e, CURLOPT_MIMEPOST, r->mime);
            } else {
                // A form without multipart goes out URL-encoded: a=1 and b="x y" become
                // "a=1&b=x%20y".
                std::string body;
                for (const auto& p : r->form.parts()) {
                    if (!body.empty()) body += '&';
                    char* name = curl_easy_escape(e, p.name.data(), static_cast<int>(p.name.size()));
                    char* value = curl_easy_escape(e, p.value.data(), static_cast<int>(p.value.size()));
                    body += std::string(name ? name : "") + "=" + (value ? value : "");
                    curl_free(name);
                    curl_free(value);
                }
                // The size must be set before the copy, or libcurl would measure the body as a C
                // string. Copying is needed because body is gone at the end of this block.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
                curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
            }
        }
        curl_multi_add_handle(multi_, e);
        running_.push_back(std::move(r));
    }

    static void Complete(WWWRequest& r, CURLcode result) {
        // Tested before the libcurl result, which in this case only says that a callback stopped
        // the transfer.
        if (r.tooLarge) {
            r.resultError = TooLargeText(r.maxBytes.load());
            r.resultBytes.clear();
            return;
        }
        if (result != CURLE_OK) {
            r.resultError = curl_easy_strerror(result);
            r.resultBytes.clear();
            return;
        }
        long code = 0;
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &code);
        // An HTTP error is a successful transfer to libcurl, so it is turned into an error here,
        // and the body of the error page is dropped.
        if (code >= 400) {
            std::string reason = ReasonOf(r.statusLine);
            r.resultError = std::to_string(code) + " " + (reason.empty() ? ReasonFor(code) : reason);
            r.resultBytes.clear();
        }
    }

    void Release(WWWRequest& r) {
        if (r.easy) {
            // The handle must leave the multi handle before its cleanup, and the mime data is
            // freed last because the easy handle refers to it. Nulling both makes a second call
            // harmless.
            curl_multi_remove_handle(multi_, r.easy);
            curl_easy_cleanup(r.easy);
            r.easy = nullptr;
        }
        if (r.mime) {
            curl_mime_free(r.mime);
            r.mime = nullptr;
        }
    }

    void Finish(std::shared_ptr<WWWRequest> r) {
        std::lock_guard<std::mutex> guard(lock_);
        finished_.push_back(std::move(r));
    }

    CURLM* multi_ = nullptr;
    std::thread worker_;
    std::mutex lock_;
    bool stop_ = false;                                    // under lock_
    std::vector<std::shared_ptr<WWWRequest>> incoming_;    // under lock_: main -> worker
    std::vector<std::shared_ptr<WWWRequest>> finished_;    // under lock_: worker -> main
    std::vector<std::shared_ptr<WWWRequest>> running_;     // worker only
    std::vector<std::shared_ptr<WWWRequest>> live_;        // main thread only: not yet done
};

}  // namespace detail

namespace {
std::shared_ptr<detail::WWWRequest> NewRequest(std::string url) {
    auto r = std::make_shared<detail::WWWRequest>();
    r->url = std::move(url);
    // The time-out counts from here, so time spent in the queue is included.
    r->startedAt = Time::realtimeSinceStartupAsDouble();
    return r;
}
}  // namespace

WWW::WWW(std::string url) : core_(detail::WWWCore::Instance()), request_(NewRequest(std::move(url))) {
    core_->Submit(request_);
}

WWW::WWW(std::string url, const WWWForm& form)
    : core_(detail::WWWCore::Instance()), request_(NewRequest(std::move(url))) {
    // Must be set before Submit, after which the worker may read them at any moment.
    request_->post = true;
    request_->form = form;
    core_->Submit(request_);
}

WWW::~WWW() { Dispose(); }

const std::string& WWW::url() const { return request_->url; }
bool WWW::isDone() const { return request_->done; }
float WWW::progress() const { return request_->progress; }
const std::string& WWW::error() const { return request_->error; }
const std::vector<uint8_t>& WWW::bytes() const { return request_->bytes; }

std::string WWW::text() const {
    const auto& b = request_->bytes;
    // Skips a UTF-8 byte order mark: EF BB BF 41 gives "A". bytes() still includes the mark.
    size_t skip = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(skip), b.end());
}

// Zero or a negative value turns the time-out off. The limit runs from the creation of the
// request, not from this call.
void WWW::set_timeout(float seconds) { request_->timeout = seconds > 0.0f ? seconds : 0.0; }

void WWW::set_maxBytes(uint64_t bytes) {
    // The request is already submitted, so this may land in mid-transfer; the worker reads the new
    // limit at its next check.
    request_->maxBytes = bytes;
}
uint64_t WWW::maxBytes() const {
    return request_->maxBytes.load();
}

AssetBundle* WWW::assetBundle() {
    if (bundle_) return bundle_.get();
    // Asking too early does not use up the one attempt, but a load that failed is not tried again.
    if (bundleTried_ || !request_->done || !request_->error.empty()) return nullptr;
    bundleTried_ = true;
    std::string name = request_->url;
    // The query goes first because it may hold slashes itself: "packs/b.bin?p=x/y" gives "b.bin",
    // where cutting at the last slash first would give "y".
    if (size_t q = name.find('?'); q != std::string::npos) name.resize(q);
    if (size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    bundle_ = AssetBundle::LoadFromMemory(request_->bytes, name);
    return bundle_.get();
}

void WWW::Dispose() {
    auto& r = *request_;
    // The flag also marks a request as dealt with, so a second call, or the destructor after an
    // explicit Dispose, does nothing. A timed-out request stops here too and keeps its time-out
    // error.
    if (r.cancelled) return;
    auto& core = core_;
    // A request that had already finished keeps its own error; only its bytes are given up.
    if (!r.done) {
        r.done = true;
        r.error = detail::kDisposedError;
    }
    core->Cancel(r);
    core->Forget(&r);
    r.bytes.clear();
    // clear alone would keep the memory for as long as the WWW object lives.
    r.bytes.shrink_to_fit();
}

size_t WWW::ActiveCount() { return detail::WWWCore::Instance()->ActiveCount(); }

}  // namespace engine
