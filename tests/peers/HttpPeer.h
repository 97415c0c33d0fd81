#pragma once
// HttpPeer: a local HTTP server for the tests (and the local run), on 127.0.0.1 at a port the
// kernel chooses. It serves folders (fixtures, build outputs such as bundles) and scripted
// routes, records every request it gets (path, query, form fields, multipart parts) and injects
// faults per path: an error status, a delay (beyond a client's time-out), a body cut short of
// its declared length, a connection reset, a slow body. It stops by itself after `lifetime`.
//
//   peers::HttpPeer http;
//   http.ServeFolder("/res/", fixtureFolder);
//   http.FailWithStatus("/res/missing.xml", 404);
//   engine::WWW www(http.Url("/res/ResVersion.xml"));
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peers {

class HttpPeer {
public:
    struct Options {
        std::chrono::seconds lifetime{30};
        // https with a self-signed certificate for 127.0.0.1, made for this peer (caFile()).
        bool tls = false;
    };
    struct Part {  // a multipart part: a text field or a file
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string content;
    };
    struct Request {
        std::string method;                            // "GET", "POST"
        std::string path;                              // without the query
        std::string query;                             // the raw text after '?', or empty
        std::multimap<std::string, std::string> params;  // query and url-encoded form fields
        std::vector<Part> parts;                       // multipart/form-data, in no set order
        std::string body;                              // the raw body (empty for multipart)
        const Part* FindPart(std::string_view name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::vector<std::pair<std::string, std::string>> headers = {};  // further response headers
    };

    HttpPeer();
    explicit HttpPeer(Options options);
    ~HttpPeer();
    HttpPeer(const HttpPeer&) = delete;
    HttpPeer& operator=(const HttpPeer&) = delete;

    int port() const;
    std::string Url(std::string_view path) const;  // "http(s)://127.0.0.1:<port>" + path
    // The TLS peer's certificate (PEM), its own authority; empty for a plain peer.
    std::filesystem::path caFile() const;

    // GET prefix + relative path answers the file folder/relative path (no "..", no absolute).
    void ServeFolder(std::string prefix, std::filesystem::path folder);
    // A scripted route: any method on exactly this path.
    void OnRequest(std::string path, std::function<Reply(const Request&)> handler);
    void SetReply(std::string path, Reply reply);

    // ---- faults, by exact path ----
    void FailWithStatus(std::string path, int status);
    void DelayReply(std::string path, std::chrono::milliseconds delay);
    // Declares the whole body's length but sends only its first `keep` bytes, then closes.
    void TruncateBody(std::string path, size_t keep);
    // Resets the connection (TCP RST) instead of answering.
    void ResetConnection(std::string path);
    // Sends the body `chunk` bytes at a time, `interval` apart.
    void SlowBody(std::string path, size_t chunk, std::chrono::milliseconds interval);
    void ClearFaults();

    // An url-encoded form body's fields in the order sent ("+" a space, "%XX" a byte).
    static std::vector<std::pair<std::string, std::string>> FormFields(std::string_view body);

    std::vector<Request> received() const;
    // Waits (bounded) until `count` requests have come.
    bool WaitFor(size_t count, std::chrono::milliseconds timeOut) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace peers
