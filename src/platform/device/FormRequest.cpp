/*
 * Checks a form request's URL, copies its fields into a Job, performs it with libcurl and stores
 * the answer or failure back in the request. Both starts share Refusal, MakeJob, Transfer and
 * Take, and differ in where Transfer blocks. The asynchronous path queues on one worker thread and
 * returns through the main loop to Take and Deliver; the synchronous path uses the calling thread,
 * or a temporary one when the caller is the main thread. A request leaves Ready once and cannot be
 * started again.
 */
#include "platform/device/FormRequest.h"

#include <curl/curl.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"

namespace device {

namespace {

// Static initialisation runs on the main thread, before main().
const std::thread::id kMainThread = std::this_thread::get_id();
constexpr size_t kMaxBody = 16u << 20;
// Raised by startAsynchronous and lowered by cancel or Deliver, whichever first finds pending_
// set, so one start is never counted down twice.
size_t inFlight = 0;  // main thread

struct Part {
    std::string key, value, fileName, contentType;
    std::vector<uint8_t> data;
    bool file = false;
};

// Everything a transfer needs, held by value so that the worker never reads a request the main
// thread may be changing. Only abort is shared with the request.
struct Job {
    std::string url;
    bool get = false;
    std::vector<Part> parts;
    std::string body;  // URL-encoded fields (no files)
    bool multipart = false;
    double timeOut = FormRequest::kDefaultTimeOut;
    std::string caFile;
    std::shared_ptr<std::atomic<bool>> abort;
};

// Set when TransferThread is destroyed. The libcurl callbacks read it on whatever thread
// transfers, so synchronous transfers abort too.
std::atomic<bool> stopping{false};

// Works byte by byte, so multi-byte text becomes several escapes. '/' is 0x2F: c >> 4 gives 2 and
// c & 15 gives 15, hence "%2F".
std::string Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

// answered tells which members count: status, headers and body when true, error and code when
// false. abort is borrowed from the Job and is read only while Transfer runs.
struct FormRequest::Outcome {
    bool answered = false;
    std::string error;
    long code = 0;  // FormRequest::URLErrorCode of a failure
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

namespace {

// libcurl ends the transfer when the return value differs from the byte count, so 0 stops it. The
// size is tested before the insert, so body never grows past kMaxBody.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* o = static_cast<FormRequest::Outcome*>(user);
    const size_t n = size * count;
    if (o->abort->load() || stopping) return 0;
    if (o->body.size() + n > kMaxBody) {
        o->tooLarge = true;
        return 0;
    }
    o->body.insert(o->body.end(), data, data + n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* o = static_cast<FormRequest::Outcome*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        o->headers.clear();  // a redirect's or an interim answer's headers do not count
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Splitting at the first colon keeps later ones in the value: "X-Time: 10:30" gives
        // "X-Time" and "10:30". The blank line that ends the headers has no colon and is ignored.
        o->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

// libcurl also calls this while no data arrives, so a cancel or shutdown is noticed on a stalled
// connection; a non-zero return ends the transfer with CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* o = static_cast<FormRequest::Outcome*>(user);
    return (o->abort->load() || stopping) ? 1 : 0;
}

// The URL-loading code of a failed transfer.
long CodeOf(CURLcode result, const FormRequest::Outcome& o) {
    using R = FormRequest;
    struct Kind {
        CURLcode result;
        long code;
    };
    static constexpr Kind kKinds[] = {
        {CURLE_OPERATION_TIMEDOUT, R::kErrorTimedOut},
        {CURLE_COULDNT_CONNECT, R::kErrorCannotConnectToHost},
        {CURLE_COULDNT_RESOLVE_HOST, R::kErrorCannotFindHost},
        {CURLE_COULDNT_RESOLVE_PROXY, R::kErrorCannotFindHost},
        {CURLE_GOT_NOTHING, R::kErrorNetworkConnectionLost},
        {CURLE_SEND_ERROR, R::kErrorNetworkConnectionLost},
        {CURLE_RECV_ERROR, R::kErrorNetworkConnectionLost},
        {CURLE_PARTIAL_FILE, R::kErrorNetworkConnectionLost},
        {CURLE_ABORTED_BY_CALLBACK, R::kErrorCancelled},
        {CURLE_URL_MALFORMAT, R::kErrorBadURL},
        {CURLE_UNSUPPORTED_PROTOCOL, R::kErrorUnsupportedURL},
        {CURLE_TOO_MANY_REDIRECTS, R::kErrorHTTPTooManyRedirects},
        {CURLE_PEER_FAILED_VERIFICATION, R::kErrorServerCertificateUntrusted},
        {CURLE_SSL_CONNECT_ERROR, R::kErrorSecureConnectionFailed},
    };
    // The flags come before the table because a stop from OnBody arrives here as a plain write
    // error, which the table does not list and would turn into kErrorUnknown.
    if (o.tooLarge) return R::kErrorDataLengthExceedsMaximum;
    if (o.abort->load() || stopping) return R::kErrorCancelled;
    for (const Kind& k : kKinds)
        if (k.result == result) return k.code;
    return R::kErrorUnknown;
}

// The whole transfer, blocking the calling thread.
FormRequest::Outcome Transfer(const Job& job) {
    FormRequest::Outcome o;
    o.abort = job.abort.get();
    CURL* e = curl_easy_init();
    if (!e) {
        o.error = "The request could not be set up";
        o.code = FormRequest::kErrorUnknown;
        return o;
    }
    curl_mime* mime = nullptr;
    curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(job.timeOut * 1000.0));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &o);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &o);
    // libcurl calls the progress function only when NOPROGRESS is 0; without this line OnProgress
    // would never run.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &o);
    if (!job.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, job.caFile.c_str());
    if (!job.get) {
        if (job.multipart) {
            mime = curl_mime_init(e);
            for (const Part& p : job.parts) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, p.key.c_str());
                if (p.file) {
                    curl_mime_data(part, reinterpret_cast<const char*>(p.data.data()), p.data.size());
                    curl_mime_filename(part, p.fileName.c_str());
                    curl_mime_type(part, p.contentType.c_str());
                } else {
                    curl_mime_data(part, p.value.data(), p.value.size());
                }
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, mime);
        } else {
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes at the
            // call. An empty form sends a POST with a zero-length body.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
            curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, job.body.c_str());
        }
    }
    const CURLcode result = curl_easy_perform(e);
    if (o.tooLarge) {
        o.error = "Body larger than " + std::to_string(kMaxBody) + " bytes";
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        o.error = FormRequest::kTimedOut;
    } else if (result != CURLE_OK) {
        o.error = curl_easy_strerror(result);
    } else {
        long code = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
        o.status = static_cast<int>(code);
        o.answered = true;
    }
    // A transfer cut off midway may have left headers and part of a body; they are dropped so that
    // a failure never carries half an answer.
    if (!o.answered) {
        o.code = CodeOf(result, o);
        o.headers.clear();
        o.body.clear();
    }
    curl_easy_cleanup(e);
    if (mime) curl_mime_free(mime);
    return o;
}

// The one thread that runs the asynchronous transfers, in the order started.
class TransferThread {
public:
    static TransferThread& Instance() {
        static TransferThread thread;
        return thread;
    }
    void Post(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // stop_ is set under the lock so the worker cannot miss it between testing its condition and
    // going to sleep. Jobs still queued are dropped unrun; the join waits for the one in progress.
    ~TransferThread() {
        stopping = true;  // a running transfer aborts at its next callback
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
        }
        wake_.notify_one();
        if (worker_.joinable()) worker_.join();
    }

private:
    TransferThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::thread([this] { Run(); });
    }
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> guard(lock_);
                wake_.wait(guard, [this] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Run with the lock released, so Post on the main thread does not wait for a whole
            // transfer.
            job();
        }
    }
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace

std::shared_ptr<FormRequest> FormRequest::Make(std::string url, Method method) {
    return std::shared_ptr<FormRequest>(new FormRequest(std::move(url), method));
}

FormRequest::FormRequest(std::string url, Method method) : url_(std::move(url)), method_(method) {}

FormRequest::~FormRequest() { abort_->store(true); }

// Removes every field of that key, file parts included, before appending. With a=1, b=2, setting a
// to 3 leaves b=2, a=3.
void FormRequest::setPostValue(const std::string& key, std::string value) {
    fields_.erase(std::remove_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.key == key; }),
                  fields_.end());
    Field f;
    f.key = key;
    f.value = std::move(value);
    fields_.push_back(std::move(f));
}

void FormRequest::addData(std::string key, std::vector<uint8_t> data, std::string fileName,
                          std::string contentType) {
    Field f;
    f.key = std::move(key);
    f.data = std::move(data);
    f.fileName = std::move(fileName);
    f.contentType = std::move(contentType);
    f.file = true;
    fields_.push_back(std::move(f));
}

std::string FormRequest::postBody() const {
    if (method_ == Method::Get) return {};
    std::string body;
    for (const Field& f : fields_) {
        if (f.file) return {};
        if (!body.empty()) body += '&';
        body += Escape(f.key) + "=" + Escape(f.value);
    }
    return body;
}

std::vector<std::string> FormRequest::postKeys() const {
    std::vector<std::string> keys;
    for (const Field& f : fields_) keys.push_back(f.key);
    return keys;
}

// Lower-casing serves only the scheme test; it keeps the length, so start also fits url_. When
// "u@h:80/x" follows the scheme, authority is "u@h:80", then "h:80", and host is "h".
std::string FormRequest::Refusal() const {
    const std::string lower = Lower(url_);
    size_t start;
    if (lower.starts_with("http://")) {
        start = 7;
    } else if (lower.starts_with("https://")) {
        start = 8;
    } else {
        // No colon at all means there is no scheme, which is reported as a missing host; "ftp:" or
        // "h:80" counts as a wrong scheme.
        return lower.find("://") == std::string::npos && lower.find(':') == std::string::npos ? kNoHost
                                                                                               : kBadScheme;
    }
    std::string authority = url_.substr(start, url_.find_first_of("/?#", start) - start);
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // Brackets hold an IPv6 address, whose colons do not mark a port: "[::1]:80" gives "[::1]".
    // Without a closing bracket npos + 1 wraps to 0, so the host is empty and the URL is refused.
    std::string host = authority.starts_with("[") ? authority.substr(0, authority.find(']') + 1)
                                                  : authority.substr(0, authority.find(':'));
    return host.empty() || host == "[]" ? kNoHost : "";
}

// After a failure status_, headers_ and body_ keep their initial values, since a request runs
// once. A synchronous request whose transfer was stopped by cancel also ends here, so its state
// becomes Failed with kErrorCancelled.
void FormRequest::Take(Outcome&& o) {
    if (o.answered) {
        state_ = State::Finished;
        error_.clear();
        errorDomain_.clear();
        errorCode_ = 0;
        status_ = o.status;
        headers_ = std::move(o.headers);
        body_ = std::move(o.body);
    } else {
        state_ = State::Failed;
        error_ = std::move(o.error);
        errorDomain_ = kURLErrorDomain;
        errorCode_ = o.code;
    }
}

// A refused URL is logged without its query: a GET's query may carry a session identity.
void FormRequest::Refuse(std::string refusal) {
    engine::Debug::LogWarning("FormRequest " + url_.substr(0, url_.find('?')) + ": " + refusal);
    state_ = State::Failed;
    errorDomain_ = kURLErrorDomain;
    errorCode_ = refusal == kBadScheme ? kErrorUnsupportedURL : kErrorBadURL;
    error_ = std::move(refusal);
}

namespace {
Job MakeJob(const std::string& url, bool get, const std::vector<Part>& parts, std::string body,
              bool multipart, double timeOut, const std::string& caFile,
              std::shared_ptr<std::atomic<bool>> abort) {
    Job s;
    s.url = url;
    s.get = get;
    s.parts = parts;
    s.body = std::move(body);
    s.multipart = multipart;
    s.timeOut = timeOut;
    s.caFile = caFile;
    s.abort = std::move(abort);
    return s;
}
}  // namespace

// The state, the count and pending_ are set before the URL check, so a refused request is counted
// and delivered like any other.
void FormRequest::startAsynchronous() {
    if (state_ != State::Ready) return;
    state_ = State::Running;
    pending_ = true;
    ++inFlight;
    auto self = shared_from_this();
    if (std::string refusal = Refusal(); !refusal.empty()) {
        Refuse(std::move(refusal));
        // Deliver is left to the main loop, as after a transfer. A cancel before that turn clears
        // pending_, and Deliver then does nothing.
        RunLoop::RunOnMainThread([self] { self->Deliver(); });
        return;
    }
    std::vector<Part> parts;
    bool multipart = false;
    for (const Field& f : fields_) {
        parts.push_back({f.key, f.value, f.fileName, f.contentType, f.data, f.file});
        multipart = multipart || f.file;
    }
    Job job = MakeJob(url_, method_ == Method::Get, parts, postBody(), multipart, timeOut_, caFile_, abort_);
    TransferThread::Instance().Post([self, job = std::move(job)]() mutable {
        // Held by shared_ptr so that copies of the callback share one outcome and the body can be
        // moved into the request.
        auto outcome = std::make_shared<Outcome>(Transfer(job));
        RunLoop::RunOnMainThread([self, outcome] {
            if (self->state_ != State::Running) return;  // cancelled meanwhile
            self->Take(std::move(*outcome));
            self->Deliver();
        });
    });
}

// A repeated call starts nothing and tells whether the earlier run finished. pending_ and inFlight
// stay untouched, as nothing is delivered from here.
bool FormRequest::startSynchronous() {
    if (state_ != State::Ready) return isFinished();
    state_ = State::Running;
    if (std::string refusal = Refusal(); !refusal.empty()) {
        Refuse(std::move(refusal));
        return false;
    }
    std::vector<Part> parts;
    bool multipart = false;
    for (const Field& f : fields_) {
        parts.push_back({f.key, f.value, f.fileName, f.contentType, f.data, f.file});
        multipart = multipart || f.file;
    }
    Job job = MakeJob(url_, method_ == Method::Get, parts, postBody(), multipart, timeOut_, caFile_, abort_);
    if (std::this_thread::get_id() != kMainThread) {
        Take(Transfer(job));
        return isFinished();
    }
    // The main thread: the transfer runs beside, the main loop keeps turning.
    Outcome outcome;
    // done is set after outcome is written, so a reader that sees true also sees the full outcome.
    // The lambda borrows locals, which the join below keeps valid for it.
    std::atomic<bool> done{false};
    std::thread transfer([&] {
        outcome = Transfer(job);
        done = true;
    });
    RunLoop::Waiting wait;
    const auto began = std::chrono::steady_clock::now();
    while (!done) {
        // Turn gets the seconds waited so far. Main-loop work may call cancel here; the abort flag
        // then ends the transfer, and the loop with it.
        wait.Turn(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    transfer.join();
    Take(std::move(outcome));
    return isFinished();
}

// Before a start this leaves Ready, so later starts do nothing. During a transfer the flag makes
// the callbacks stop it, and the main-loop step skips delivery as the state is no longer Running.
// A second call finds pending_ false and leaves inFlight alone.
void FormRequest::cancel() {
    abort_->store(true);
    if (pending_) --inFlight;
    pending_ = false;
    state_ = State::Cancelled;
    delegate_.reset();
    onFinished_ = nullptr;
    onFailed_ = nullptr;
}

// pending_ is cleared before the handlers run, so a cancel from inside one does not lower inFlight
// again.
void FormRequest::Deliver() {
    if (!pending_) return;
    pending_ = false;
    --inFlight;
    // Handed out before the calls: what they capture (the owner, this request) is let go after.
    auto delegate = std::move(delegate_);
    Handler handler = isFinished() ? std::move(onFinished_) : std::move(onFailed_);
    onFinished_ = nullptr;
    onFailed_ = nullptr;
    // A handler may drop the last outside pointer to the request; keep holds it until the delegate
    // has been called too.
    auto keep = shared_from_this();
    if (handler) handler(*this);
    if (delegate) {
        if (isFinished()) {
            delegate->requestFinished(*this);
        } else {
            delegate->requestFailed(*this);
        }
    }
}

std::string FormRequest::responseHeader(const std::string& name) const {
    const std::string wanted = Lower(name);
    std::string value;
    for (const auto& [key, v] : headers_)
        if (Lower(key) == wanted) value = v;
    return value;
}

std::string FormRequest::responseString(Encoding encoding) const {
    std::string bytes(body_.begin(), body_.end());
    if (encoding == Encoding::UTF8) {
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
        return bytes;
    }
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        engine::Debug::LogWarning("FormRequest: no GB18030 converter");
        return {};
    }
    // Twice the input is enough: one-byte characters stay one byte, two-byte ones take at most
    // three and four-byte ones at most four. The extra 4 keeps the buffer non-empty for an empty
    // body.
    std::string out(bytes.size() * 2 + 4, '\0');
    char* in = bytes.data();
    size_t inLeft = bytes.size();
    char* to = out.data();
    size_t outLeft = out.size();
    const size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1) || inLeft != 0) return {};
    // outLeft is the unused room: two two-byte Chinese characters give a 12-byte buffer with 6
    // bytes written and 6 left, so the length becomes 6.
    out.resize(out.size() - outLeft);
    return out;
}

size_t FormRequest::InFlight() { return inFlight; }

}  // namespace device
