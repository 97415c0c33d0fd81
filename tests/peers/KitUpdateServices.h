#pragma once
// The statistics kit's version service, ad-tracking beacons and advertisement on an HttpPeer
// (the tests' and the local run's):
//   version      {"appversion", "appvinfo", "apppath", "isforce"}: the version set, else the
//                asker's own ("appversion" of the query, else the default given to Serve)
//   beacons      "/adcollect/_resume.gif", "/_pause.gif", "/_event.gif": an empty 200
//   ad           {"status": 1, "img_path": <the picture's address>, "out_link": <the set link>}
//   ad picture   a 60 x 50 PNG
// Thread-safe (the peer's threads).
#include <memory>
#include <string>

namespace peers {

class HttpPeer;

class KitUpdateServices {
public:
    static constexpr const char* kVersionPath = "/VeskoStatisticTool/user/QueryAppVersionServlet";
    static constexpr const char* kBeaconBase = "/adcollect";
    static constexpr const char* kAdPath = "/ad";
    static constexpr const char* kAdPicturePath = "/ad/picture.png";

    struct Version {
        std::string appversion, appvinfo, apppath;
        bool isforce = false;
    };

    KitUpdateServices();
    ~KitUpdateServices();
    KitUpdateServices(const KitUpdateServices&) = delete;
    KitUpdateServices& operator=(const KitUpdateServices&) = delete;
    // Routes the services on `http` (kept by the routes: this object must outlive the peer).
    void Serve(HttpPeer& http, std::string ownVersion);
    // The version route's answer also at another path (the start-up's install address).
    void ServeVersionAt(HttpPeer& http, const std::string& path);
    void SetVersion(Version version);
    void SetAdLink(std::string link);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace peers
