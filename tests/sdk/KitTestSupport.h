#pragma once
// Shared pieces of the kit's request tests: a fresh kit state, the notifications seen, a form
// body's fields in the order sent, the paths a peer received and the toast shown.
#include <string>
#include <utility>
#include <vector>

#include "peers/HttpPeer.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/ViewDriver.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "support/PeerLink.h"
#include "support/World.h"

namespace kittest {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The URL-encoded body's fields in order.
inline Pairs FieldsOf(const std::string& body) {
    return peers::HttpPeer::FormFields(body);
}

inline std::vector<std::string> KeysOf(const Pairs& fields) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : fields) keys.push_back(k);
    return keys;
}

inline std::string ValueOf(const Pairs& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return "<absent>";
}

// The notifications of the given names, as posted.
class Seen {
public:
    explicit Seen(std::vector<std::string> names) {
        for (const std::string& name : names)
            device::NotificationCenter::defaultCenter().addObserver(
                this, name, [this](const device::Notification& n) { all.push_back(n); });
    }
    ~Seen() { device::NotificationCenter::defaultCenter().removeObserver(this); }
    Seen(const Seen&) = delete;
    Seen& operator=(const Seen&) = delete;
    std::vector<device::Notification> all;
    // The names of `all`, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& n : all) names.push_back(n.name);
        return names;
    }
};

// The paths of the requests the peer received, in order.
inline std::vector<std::string> PathsOf(const peers::HttpPeer& http) {
    std::vector<std::string> paths;
    for (const auto& r : http.received()) paths.push_back(r.path);
    return paths;
}

// The newest toast's text ("" when none is shown); `top`, when given, gets its top.
inline std::string ToastText(double* top = nullptr) {
    device::UIView* toast = device::ViewDriver::Find("toast");
    if (toast == nullptr) return {};
    if (top) *top = toast->frame.y;
    for (const auto& sub : toast->subviews())
        if (auto* label = dynamic_cast<device::UILabel*>(sub.get())) return label->text;
    return {};
}

// A test world with the kit's state made anew from the bundled settings.
struct KitWorld {
    KitWorld() { Fresh(); }
    explicit KitWorld(engine::testing::World::Options options) : world(std::move(options)) { Fresh(); }
    void Fresh() {
        sdk::SdkSettings::Reset();
        sdk::ToolConstants::Recreate();
    }
    ~KitWorld() {
        sdk::ToolConstants::Recreate();
        sdk::SdkSettings::Reset();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds = 5.0f) {
        return game::testing::RunFramesUntil(done, [this] { world.Step(); }, seconds);
    }
    engine::testing::World world;
};

}  // namespace kittest
