#pragma once
// The statistics kit's report services on an HttpPeer (the tests' and the local run's): the
// public-address lookup of the statistics tool, the purchase service, the crash service, the
// network report, the upload service and the phone address. Each answers as the kit reads it:
//   lookup        {"ip": "127.0.0.1"}
//   purchase      {"success": true} for a form with a "jsonString", else {"success": false}
//   crash report  the next upload id as plain text ("1001", "1002" ...)
//   network report the same ids
//   upload        {"serialNumber": "<n>"} for a form with a "file" part and an "id", else
//                 {"serialNumber": "fail"}
//   phone         {"code": 0}
// Thread-safe (the peer's threads).
#include <memory>

namespace peers {

class HttpPeer;

class KitReportServices {
public:
    static constexpr const char* kLookupPath = "/VeskoStatisticTool/user/IpServlet";
    static constexpr const char* kPurchasePath = "/iap/report";
    static constexpr const char* kCrashPath = "/errorlog";
    static constexpr const char* kNetworkReportPath = "/loginerror";
    static constexpr const char* kUploadPath = "/upload";
    static constexpr const char* kPhonePath = "/crashlog/api/customer/info";

    KitReportServices();
    ~KitReportServices();
    KitReportServices(const KitReportServices&) = delete;
    KitReportServices& operator=(const KitReportServices&) = delete;
    // Routes the services on `http` (kept by the routes: this object must outlive the peer).
    void Serve(HttpPeer& http);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace peers
