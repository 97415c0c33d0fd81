#pragma once
// FormRequest: one HTTP(S) form request of the SDK screens: a POST of fields (URL-encoded, in
// the order set; setting a field again moves it to the end) or of a multipart form once a file
// part is added, or a GET.
//
//   auto r = device::FormRequest::Make(url);            // POST
//   r->setPostValue("passport", name);
//   r->setTimeOutSeconds(15);                            // 10 s unless set
//   r->setDelegate(self);                                // kept alive until it was called
//   r->startAsynchronous();
//
// Asynchronous requests run on the device layer's transfer thread (libcurl). The delegate's
// requestFinished / requestFailed and the handlers run on the main thread, on a turn of the
// main loop (a frame boundary), once; until then the request keeps its delegate (its owner)
// alive and the main loop keeps the request alive. Finished means an HTTP answer arrived, on
// any status: status, headers and body are there (a 500 keeps its body); failed means no
// answer (no host, refused, reset, time-out, a certificate that does not check) with error(),
// errorDomain() and errorCode() (below).
// The time-out counts real (wall-clock) seconds from the transfer's start, as libcurl does.
//
// startSynchronous runs on any thread and returns when finished or failed, calling no
// delegate or handler. On the main thread its wait turns the main loop, so timers, delayed
// calls and hand-offs (the notifications posted through them) keep running.
//
// A URL without a host ("http:///x", "") or of another scheme than http and https fails at
// once, without a transfer. https keeps libcurl's certificate checks; setCAFile adds the
// certificates a test trusts.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace device {

class FormRequest;

class FormRequestDelegate {
public:
    virtual ~FormRequestDelegate() = default;
    virtual void requestFinished(FormRequest&) {}
    virtual void requestFailed(FormRequest&) {}
};

class FormRequest : public std::enable_shared_from_this<FormRequest> {
public:
    enum class Method { Post, Get };
    enum class Encoding { UTF8, GB18030 };
    using Handler = std::function<void(FormRequest&)>;
    static constexpr double kDefaultTimeOut = 10.0;
    // What error() says when no answer came in time, or the URL has no host.
    static constexpr const char* kTimedOut = "The request timed out";
    static constexpr const char* kNoHost = "The request has no host";
    static constexpr const char* kBadScheme = "The request's scheme is not http or https";
    // A failure's domain and code, as the phone's URL loading reports them: every failure is in
    // kURLErrorDomain with one of these codes; an answer (on any status) has neither ("", 0).
    static constexpr const char* kURLErrorDomain = "NSURLErrorDomain";
    enum URLErrorCode : long {
        kErrorUnknown = -1,                       // no kind below
        kErrorCancelled = -999,                   // cancel() during a synchronous wait, shutdown
        kErrorBadURL = -1000,                     // malformed, no host
        kErrorTimedOut = -1001,                   // no answer within timeOutSeconds()
        kErrorUnsupportedURL = -1002,             // a scheme other than http and https
        kErrorCannotFindHost = -1003,             // the name does not resolve
        kErrorCannotConnectToHost = -1004,        // refused, unreachable
        kErrorNetworkConnectionLost = -1005,      // reset, closed, or a body cut short
        kErrorHTTPTooManyRedirects = -1007,       // more than 10
        kErrorDataLengthExceedsMaximum = -1103,   // a body past 16 MiB
        kErrorSecureConnectionFailed = -1200,     // the TLS handshake failed
        kErrorServerCertificateUntrusted = -1202, // the certificate does not check
    };

    static std::shared_ptr<FormRequest> Make(std::string url, Method method = Method::Post);
    ~FormRequest();
    FormRequest(const FormRequest&) = delete;
    FormRequest& operator=(const FormRequest&) = delete;

    // ---- the request (set before a start) ----
    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    void setPostValue(const std::string& key, std::string value);
    // A file part: the form goes as multipart/form-data.
    void addData(std::string key, std::vector<uint8_t> data, std::string fileName,
                 std::string contentType = "application/octet-stream");
    // The URL-encoded body as it is sent ("a=1&b=x%20y"; empty for a GET or multipart).
    std::string postBody() const;
    std::vector<std::string> postKeys() const;
    void setTimeOutSeconds(double seconds) { timeOut_ = seconds > 0 ? seconds : kDefaultTimeOut; }
    double timeOutSeconds() const { return timeOut_; }
    void setCAFile(std::string path) { caFile_ = std::move(path); }
    int tag = 0;
    std::map<std::string, std::string> userInfo;

    void setDelegate(std::shared_ptr<FormRequestDelegate> delegate) { delegate_ = std::move(delegate); }
    void setCompletionBlock(Handler handler) { onFinished_ = std::move(handler); }
    void setFailedBlock(Handler handler) { onFailed_ = std::move(handler); }

    // ---- starting ----
    // Main thread. A second start does nothing.
    void startAsynchronous();
    // Any thread (see above). Returns true when finished (an answer on any status).
    bool startSynchronous();
    // Drops the request: no handler runs, the delegate is let go.
    void cancel();

    // ---- the result (on the main thread once a handler runs; after startSynchronous) ----
    bool isFinished() const { return state_ == State::Finished; }
    bool isFailed() const { return state_ == State::Failed; }
    const std::string& error() const { return error_; }
    const std::string& errorDomain() const { return errorDomain_; }
    long errorCode() const { return errorCode_; }
    int responseStatusCode() const { return status_; }
    // A header of the answer by name, in any letter case ("" when absent; the last one counts).
    std::string responseHeader(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const { return headers_; }
    const std::vector<uint8_t>& responseData() const { return body_; }
    // The body as UTF-8 text (a leading byte-order mark dropped); from GB18030 it is converted,
    // and a body that is no valid text in its encoding gives "".
    std::string responseString(Encoding encoding = Encoding::UTF8) const;

    // Asynchronous requests started and not yet delivered (tests).
    static size_t InFlight();

    struct Outcome;  // the transfer's result (FormRequest.cpp)

private:
    enum class State { Ready, Running, Finished, Failed, Cancelled };
    FormRequest(std::string url, Method method);
    // The failure of a URL that cannot be sent, or "" when it can.
    std::string Refusal() const;
    void Refuse(std::string refusal);
    void Take(Outcome&& outcome);
    void Deliver();
    bool pending_ = false;  // handlers still to run (asynchronous)

    std::string url_;
    Method method_;
    struct Field {
        std::string key;
        std::string value;
        std::vector<uint8_t> data;
        std::string fileName;
        std::string contentType;
        bool file = false;
    };
    std::vector<Field> fields_;
    double timeOut_ = kDefaultTimeOut;
    std::string caFile_;
    std::shared_ptr<FormRequestDelegate> delegate_;
    Handler onFinished_;
    Handler onFailed_;
    std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);

    State state_ = State::Ready;
    std::string error_;
    std::string errorDomain_;
    long errorCode_ = 0;
    int status_ = 0;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::vector<uint8_t> body_;
};

}  // namespace device
