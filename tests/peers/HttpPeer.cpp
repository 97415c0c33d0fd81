#include "peers/HttpPeer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace peers {
namespace {

enum class FaultKind { Status, Delay, Truncate, Reset, SlowBody };
// Only the fields of the chosen kind count: `status` for Status, `keep` for Truncate, `chunk` for
// SlowBody. `delay` serves twice, as the wait before the reply (Delay) and as the pause after each
// chunk (SlowBody).
struct Fault {
    FaultKind kind = FaultKind::Status;
    int status = 500;
    std::chrono::milliseconds delay{0};
    size_t keep = 0;
    size_t chunk = 1;
};

// The accepted socket whose peer is 127.0.0.1:remotePort (httplib keeps sockets to itself).
int FindSocket(int localPort, int remotePort) {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return -1;
    int found = -1;
    while (dirent* entry = readdir(dir)) {
        int fd = std::atoi(entry->d_name);
        // Besides the standard streams this skips "." and "..", which atoi turns into 0.
        if (fd <= 2) continue;
        sockaddr_in local{}, peer{};
        socklen_t a = sizeof local, b = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &a) != 0 || local.sin_family != AF_INET) continue;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &b) != 0) continue;
        // Both ports must match in this direction. A client in the same process holds a socket
        // with the two ports swapped, and that one must not be picked.
        if (ntohs(local.sin_port) == localPort && ntohs(peer.sin_port) == remotePort) {
            found = fd;
            break;
        }
    }
    closedir(dir);
    return found;
}

// Refuses an empty path, one that starts with '/' (joining it would replace the folder instead of
// extending it) and one with a ".." part. The test is on whole parts, so "a..b" passes and
// "a/../b" does not.
bool SafeRelative(const std::string& rel) {
    if (rel.empty() || rel.front() == '/') return false;
    std::filesystem::path p(rel);
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// A new temporary folder holding "peer.pem", a self-signed certificate for 127.0.0.1 (also
// its own authority), and "peer.key", its P-256 key.
std::filesystem::path MakeCertificate() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "http-peer-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable copy, from which
    // `folder` is then set again.
    std::string templ = folder.string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("HttpPeer: no temporary folder for the certificate");
    folder = templ;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("HttpPeer: no key or certificate");
    // The field counts from zero, so 2 means X.509 version 3, which the extensions below require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago, which tolerates small clock differences, until 24 hours from now; a
    // client that checks dates refuses the peer after that.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own authority.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients that connect by address look for it among the alternative names as an IP entry.
    // CA:TRUE and keyCertSign let the same certificate serve as the trust root.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                              std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (ext) X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the names, dates, key and extensions set
    // above.
    const bool signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE* pem = std::fopen((folder / "peer.pem").c_str(), "w");
    FILE* pkey = std::fopen((folder / "peer.key").c_str(), "w");
    const bool written = pem && pkey && PEM_write_X509(pem, cert) && PEM_write_PrivateKey(pkey, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (pem) std::fclose(pem);
    if (pkey) std::fclose(pkey);
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!signedOk || !written) throw std::runtime_error("HttpPeer: the certificate could not be made");
    return folder;
}

}  // namespace

// Returns the first part of that name, or null if there is none. The pointer leads into `parts`,
// so it lasts only as long as this request and its list stay unchanged.
const HttpPeer::Part* HttpPeer::Request::FindPart(std::string_view name) const {
    for (const auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

struct HttpPeer::Impl {
    std::unique_ptr<httplib::Server> server;  // an SSLServer when the peer speaks TLS
    bool tls = false;
    std::filesystem::path certificateFolder;  // the TLS peer's own certificate and key
    std::thread thread;
    std::thread watchdog;
    int port = 0;
    // Atomic because Pause and the slow body read it without holding `lock`.
    std::atomic<bool> stopping{false};

    // Guards `received`, `folders`, `routes` and `faults`.
    mutable std::mutex lock;
    // Wakes two kinds of waiter, WaitFor on a new request and the watchdog on the stop, hence
    // notify_all rather than notify_one.
    mutable std::condition_variable changed;
    std::vector<Request> received;
    std::vector<std::pair<std::string, std::filesystem::path>> folders;
    std::map<std::string, std::function<Reply(const Request&)>> routes;
    std::map<std::string, Fault> faults;

    // Sleeps up to `d`, returning early when the peer stops.
    void Pause(std::chrono::milliseconds d) {
        auto until = std::chrono::steady_clock::now() + d;
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // An exact path in `routes` wins over the folders, which are tried in the order they were
    // added. A file missing from one folder lets the next matching one try, but a refused relative
    // path ends the search with 403.
    Reply Answer(const Request& r) {
        std::function<Reply(const Request&)> route;
        std::vector<std::pair<std::string, std::filesystem::path>> served;
        {
            // Route and folders are copied out so that the handler runs without the lock; it may
            // then call the peer's own methods, which take the same lock.
            std::lock_guard<std::mutex> guard(lock);
            if (auto it = routes.find(r.path); it != routes.end()) route = it->second;
            served = folders;
        }
        if (route) return route(r);
        for (const auto& [prefix, folder] : served) {
            if (!r.path.starts_with(prefix)) continue;
            // With prefix "/files/" the path "/files/a/b.bin" gives "a/b.bin". A prefix without
            // its final slash would leave "/a/b.bin", which is refused with 403.
            std::string rel = r.path.substr(prefix.size());
            if (!SafeRelative(rel)) return {403, "forbidden", "text/plain"};
            std::ifstream in(folder / rel, std::ios::binary);
            std::error_code ec;
            // Opening a directory as a stream can succeed on Linux, so the file type is checked as
            // well.
            if (!in || !std::filesystem::is_regular_file(folder / rel, ec)) continue;
            return {200, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                    "application/octet-stream"};
        }
        return {404, "not found", "text/plain"};
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        if (size_t q = req.target.find('?'); q != std::string::npos) r.query = req.target.substr(q + 1);
        for (const auto& [k, v] : req.params) r.params.emplace(k, v);
        for (const auto& [k, f] : req.files) r.parts.push_back({f.name, f.filename, f.content_type, f.content});
        // A multipart request has its content in `parts`, and `body` then stays empty.
        if (req.files.empty()) r.body = req.body;
        std::optional<Fault> fault;
        {
            std::lock_guard<std::mutex> guard(lock);
            // Recorded before any fault or answer, so requests that get reset count too, and a
            // WaitFor that returns does not mean the reply has gone out.
            received.push_back(r);
            if (auto it = faults.find(r.path); it != faults.end()) fault = it->second;
        }
        changed.notify_all();

        // A reset comes before Answer, so the path's handler does not run; with the other faults
        // it does.
        if (fault && fault->kind == FaultKind::Reset) {
            int fd = FindSocket(port, req.remote_port);
            if (fd >= 0) {
                // Disconnecting an established TCP socket (connect to AF_UNSPEC) sends a reset;
                // httplib's later write fails and it closes its descriptor as usual.
                linger l{1, 0};
                setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
                sockaddr unspec{};
                unspec.sa_family = AF_UNSPEC;
                connect(fd, &unspec, sizeof unspec);
            }
            res.status = 500;
            return;
        }
        if (fault && fault->kind == FaultKind::Delay) Pause(fault->delay);
        Reply reply = Answer(r);
        // Only status, body and content type are replaced; headers set by the handler are still
        // sent.
        if (fault && fault->kind == FaultKind::Status) {
            reply.status = fault->status;
            reply.body = "fault " + std::to_string(fault->status);
            reply.contentType = "text/plain";
        }
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        if (fault && fault->kind == FaultKind::Truncate) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            size_t keep = std::min(fault->keep, body->size());
            // The full size is announced but only `keep` bytes are written: with a body of 100 and
            // `keep` 10 the client is promised 100 bytes and gets 10. The body is held by a shared
            // pointer because the provider runs after Handle has returned.
            res.set_content_provider(body->size(), reply.contentType,
                                     [body, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset < keep) sink.write(body->data() + offset, keep - offset);
                                         return false;  // then the connection is dropped
                                     });
            return;
        }
        if (fault && fault->kind == FaultKind::SlowBody) {
            auto body = std::make_shared<std::string>(std::move(reply.body));
            // At least one byte per call, as a chunk of 0 would never advance the offset. A body
            // of 10 with chunk 4 goes out as 4, 4 and 2 bytes.
            size_t chunk = std::max<size_t>(1, fault->chunk);
            auto interval = fault->delay;
            res.set_content_provider(body->size(), reply.contentType,
                                     [this, body, chunk, interval](size_t offset, size_t, httplib::DataSink& sink) {
                                         // Ends the transfer when the peer stops, so that the
                                         // destructor need not wait for the rest of a long body.
                                         if (stopping) return false;
                                         size_t n = std::min(chunk, body->size() - offset);
                                         if (!sink.write(body->data() + offset, n)) return false;
                                         Pause(interval);
                                         return true;
                                     });
            return;
        }
        res.set_content(reply.body, reply.contentType.c_str());
    }
};

HttpPeer::HttpPeer() : HttpPeer(Options{}) {}

HttpPeer::HttpPeer(Options options) : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    if (options.tls) {
        impl->tls = true;
        impl->certificateFolder = MakeCertificate();
        const std::string cert = (impl->certificateFolder / "peer.pem").string();
        const std::string key = (impl->certificateFolder / "peer.key").string();
        impl->server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    } else {
        impl->server = std::make_unique<httplib::Server>();
    }
    // The handler and both threads hold the bare Impl pointer; it stays valid because the
    // destructor joins the threads before `impl_` is released.
    auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); };
    impl->server->Get(".*", handler);
    impl->server->Post(".*", handler);
    impl->server->set_keep_alive_max_count(1);  // one request per connection: faults stay per request
    // Binding happens here, before the thread starts, so the port is already known when the
    // constructor returns.
    impl->port = impl->server->bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server->listen_after_bind(); });
    // A stop before the listening loop runs would be lost and leave the loop running forever.
    for (int i = 0; i < 5000 && !impl->server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto lifetime = options.lifetime;
    // Sleeps until the destructor sets `stopping` or the lifetime runs out. In the second case it
    // sets the flag itself, which cuts short pauses and slow bodies, and stops the server while
    // the object still exists.
    impl->watchdog = std::thread([impl, lifetime] {
        std::unique_lock<std::mutex> guard(impl->lock);
        impl->changed.wait_for(guard, lifetime, [impl] { return impl->stopping.load(); });
        guard.unlock();
        impl->stopping = true;
        impl->server->stop();
    });
}

HttpPeer::~HttpPeer() {
    {
        // The flag is set under the lock so that the watchdog cannot check it, miss the
        // notification and then sleep out its whole lifetime.
        std::lock_guard<std::mutex> guard(impl_->lock);
        impl_->stopping = true;
    }
    impl_->changed.notify_all();
    impl_->watchdog.join();
    impl_->server->stop();
    impl_->thread.join();
    // Removed only after the server thread has ended; for a plain HTTP peer the path is empty and
    // nothing is deleted.
    if (!impl_->certificateFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(impl_->certificateFolder, ec);
    }
}

// The certificate a client must trust to reach a TLS peer, or an empty path for plain HTTP. The
// file goes away with the peer.
std::filesystem::path HttpPeer::caFile() const {
    return impl_->certificateFolder.empty() ? std::filesystem::path() : impl_->certificateFolder / "peer.pem";
}

int HttpPeer::port() const { return impl_->port; }

std::string HttpPeer::Url(std::string_view path) const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void HttpPeer::ServeFolder(std::string prefix, std::filesystem::path folder) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    impl_->folders.emplace_back(std::move(prefix), std::move(folder));
}

// Matches the path without its query and replaces an earlier handler for it. The handler runs on
// the server's threads, not the caller's, so state it shares with the test needs its own
// protection.
void HttpPeer::OnRequest(std::string path, std::function<Reply(const Request&)> handler) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    impl_->routes[std::move(path)] = std::move(handler);
}

void HttpPeer::SetReply(std::string path, Reply reply) {
    OnRequest(std::move(path), [reply](const Request&) { return reply; });
}

// A path holds one fault at a time: this and the other fault setters replace the previous one, and
// it applies to each later request until ClearFaults.
void HttpPeer::FailWithStatus(std::string path, int status) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    impl_->faults[std::move(path)] = Fault{FaultKind::Status, status};
}

void HttpPeer::DelayReply(std::string path, std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    Fault f;
    f.kind = FaultKind::Delay;
    f.delay = delay;
    impl_->faults[std::move(path)] = f;
}

void HttpPeer::TruncateBody(std::string path, size_t keep) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    Fault f;
    f.kind = FaultKind::Truncate;
    f.keep = keep;
    impl_->faults[std::move(path)] = f;
}

void HttpPeer::ResetConnection(std::string path) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    Fault f;
    f.kind = FaultKind::Reset;
    impl_->faults[std::move(path)] = f;
}

void HttpPeer::SlowBody(std::string path, size_t chunk, std::chrono::milliseconds interval) {
    std::lock_guard<std::mutex> guard(impl_->lock);
    Fault f;
    f.kind = FaultKind::SlowBody;
    f.chunk = chunk;
    f.delay = interval;
    impl_->faults[std::move(path)] = f;
}

// Handlers, folders and recorded requests stay. A request that has already copied its fault still
// carries it out.
void HttpPeer::ClearFaults() {
    std::lock_guard<std::mutex> guard(impl_->lock);
    impl_->faults.clear();
}

std::vector<HttpPeer::Request> HttpPeer::received() const {
    std::lock_guard<std::mutex> guard(impl_->lock);
    return impl_->received;
}

// `count` is the total since the peer was made, not the number of new requests: after two, pass 3
// to wait for one more. Returns false if the time runs out first.
bool HttpPeer::WaitFor(size_t count, std::chrono::milliseconds timeOut) const {
    std::unique_lock<std::mutex> guard(impl_->lock);
    return impl_->changed.wait_for(guard, timeOut, [&] { return impl_->received.size() >= count; });
}

// Keeps the order and repeated names: "a=1&b=x%20y&c" gives {a, 1}, {b, "x y"} and {c, ""}.
std::vector<std::pair<std::string, std::string>> HttpPeer::FormFields(std::string_view body) {
    auto decode = [](std::string_view s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+') {
                out += ' ';
            } else if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view part = body.substr(start, end - start);
        const size_t eq = part.find('=');
        fields.emplace_back(decode(part.substr(0, eq)), eq == std::string_view::npos ? "" : decode(part.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

}  // namespace peers
