#include "peers/KitUpdateServices.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "peers/HttpPeer.h"
#include "platform/engine/PixelImage.h"

namespace peers {

struct KitUpdateServices::State {
    std::mutex lock;
    std::optional<Version> version;
    std::string ownVersion;
    std::string adLink = "https://example.com/ad";
};

KitUpdateServices::KitUpdateServices() : state_(std::make_shared<State>()) {}
KitUpdateServices::~KitUpdateServices() = default;

void KitUpdateServices::SetVersion(Version version) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->version = std::move(version);
}

void KitUpdateServices::SetAdLink(std::string link) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->adLink = std::move(link);
}

void KitUpdateServices::ServeVersionAt(HttpPeer& http, const std::string& path) {
    http.OnRequest(path, [state = state_](const HttpPeer::Request& request) {
        std::lock_guard<std::mutex> guard(state->lock);
        Version v;
        if (state->version) {
            v = *state->version;
        } else {
            const auto asked = request.params.find("appversion");
            v.appversion =
                asked != request.params.end() && !asked->second.empty() ? asked->second : state->ownVersion;
        }
        const nlohmann::json body{{"appversion", v.appversion},
                                  {"appvinfo", v.appvinfo},
                                  {"apppath", v.apppath},
                                  {"isforce", v.isforce}};
        return HttpPeer::Reply{200, body.dump(), "application/json"};
    });
}

void KitUpdateServices::Serve(HttpPeer& http, std::string ownVersion) {
    {
        std::lock_guard<std::mutex> guard(state_->lock);
        state_->ownVersion = std::move(ownVersion);
    }
    ServeVersionAt(http, kVersionPath);
    for (const char* beacon : {"/_resume.gif", "/_pause.gif", "/_event.gif"})
        http.SetReply(std::string(kBeaconBase) + beacon, HttpPeer::Reply{200, "", "image/gif"});
    const std::string picture = http.Url(kAdPicturePath);
    http.OnRequest(kAdPath, [state = state_, picture](const HttpPeer::Request&) {
        std::lock_guard<std::mutex> guard(state->lock);
        const nlohmann::json body{{"status", 1}, {"img_path", picture}, {"out_link", state->adLink}};
        return HttpPeer::Reply{200, body.dump(), "application/json"};
    });
    std::vector<uint8_t> png;
    if (auto image = engine::PixelImage::Create(60, 50, 0x3366CCFFu)) png = image->EncodePng();
    http.SetReply(kAdPicturePath, HttpPeer::Reply{200, std::string(png.begin(), png.end()), "image/png"});
}

}  // namespace peers
